# Sources of src/toolkit, listed explicitly: the error report and the timers, free of Qt, and the
# widgets.
set(LAGUNOV_TOOLKIT_RULES_SOURCES
  src/toolkit/Application.cpp
  src/toolkit/Timer.cpp
)
set(LAGUNOV_TOOLKIT_SOURCES
  src/toolkit/Accessibility.cpp
  src/toolkit/Align.cpp
  src/toolkit/Control.cpp
  src/toolkit/Form.cpp
  src/toolkit/FrontScreen.cpp
  src/toolkit/Fonts.cpp
  src/toolkit/Image.cpp
  src/toolkit/KeyPress.cpp
  src/toolkit/Label.cpp
  src/toolkit/MenuItem.cpp
  src/toolkit/MessageBoxReport.cpp
  src/toolkit/Panel.cpp
  src/toolkit/QtClock.cpp
  src/toolkit/QtDispatcher.cpp
  src/toolkit/Stage.cpp
  src/toolkit/Style.cpp
  src/toolkit/TaskbarHint.cpp
  src/toolkit/SystemError.cpp
)
