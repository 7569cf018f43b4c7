/*
 * Finds the page around an element, and tells whether a page is the topmost one not hidden among
 * its host's children.
 */
#include "toolkit/FrontScreen.h"

#include "toolkit/Form.h"

namespace tk {

TForm* ScreenOf(const QWidget& element)
{
    for (QWidget* w = element.parentWidget(); w; w = w->parentWidget())
        if (auto* screen = qobject_cast<TForm*>(w))
            return screen;
    return nullptr;
}

bool IsInFront(const TForm& screen)
{
    if (screen.isHidden())
        return false;
    // Without a host nothing can cover the page, so being visible is enough.
    const QWidget* host = screen.parentWidget();
    if (!host)
        return screen.isVisible();
    // Children are kept in stacking order, the top one last.
    const QObjectList& siblings = host->children();
    // Siblings that are not pages are passed over, even when they lie on top.
    for (auto it = siblings.rbegin(); it != siblings.rend(); ++it)
        if (const auto* page = qobject_cast<const TForm*>(*it); page && !page->isHidden())
            return page == &screen && screen.isVisible();
    return false;
}

} // namespace tk
