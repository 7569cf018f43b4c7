#pragma once

#include "texts/Texts.h"

#include <QString>

// A text of the table as the widgets take it.
inline QString QtText(std::string_view key)
{
    return QString::fromStdString(Text(key));
}
