#pragma once

#include "toolkit/Control.h"

#include <functional>

namespace tk {

// A borderless page that is placed into a host panel and fills it. Created hidden; Show makes
// it visible and raises it above its siblings, running the show handler only when it was
// hidden before.
class TForm : public TControl {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    void Show();
    void Hide();
    bool Visible() const { return !isHidden(); }

    // Attaches the page to host, laid out to fill host's area inside its bevel. Nothing
    // happens when it is there already.
    void SetParent(QWidget* host);

protected:
    std::function<void()> OnShow;
};

} // namespace tk
