/*
 * Registers the font files on first need and builds fonts from the family names Qt reports for
 * them. Those names live in one static record, which LoadFonts fills and the two font functions
 * read after calling it themselves.
 */
#include "toolkit/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cstdio>

namespace tk {

namespace {

struct Families {
    QString heavy;
    QString plain;
    QString plainBold;
};

Families& LoadedFamilies()
{
    static Families families;
    return families;
}

QString Register(const char* path)
{
    // A negative id means the file could not be loaded; the empty name returned then leaves the
    // choice of font to Qt.
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(path));
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        std::fprintf(stderr, "lagunov: cannot load the font %s\n", path);
        return QString();
    }
    return families.first();
}

QFont Make(const QString& family, int pixelHeight, QFont::Weight weight)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

bool LoadFonts()
{
    Families& families = LoadedFamilies();
    // Once the heavy family is known, later calls register nothing.
    if (!families.heavy.isEmpty())
        return true;
    families.heavy = Register("/usr/share/fonts/truetype/lato/Lato-Black.ttf");
    families.plain = Register("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");
    families.plainBold = Register("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf");
    // Checked only after all three attempts, so each file that fails gets its own message.
    return !families.heavy.isEmpty() && !families.plain.isEmpty() && !families.plainBold.isEmpty();
}

QFont HeavyFont(int pixelHeight)
{
    LoadFonts();
    return Make(LoadedFamilies().heavy, pixelHeight, QFont::Black);
}

QFont PlainFont(int pixelHeight, bool bold)
{
    LoadFonts();
    const Families& families = LoadedFamilies();
    // The weight goes along with the family, because a family name alone does not select the bold
    // face.
    return Make(bold ? families.plainBold : families.plain, pixelHeight, bold ? QFont::Bold : QFont::Normal);
}

} // namespace tk
