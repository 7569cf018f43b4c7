# Sources of src/app, listed explicitly (main.cpp is the program's alone).
set(LAGUNOV_APP_SOURCES
  src/app/ApplicationIdentity.cpp
  src/app/CannotGoOn.cpp
  src/app/CommandLine.cpp
  src/app/CreditUnit.cpp
  src/app/FirstFrame.cpp
  src/app/LargeBlocks.cpp
  src/app/MainUnit.cpp
  src/app/MenuUnit.cpp
  src/app/OpenDisplay.cpp
  src/app/Program.cpp
  src/app/ProgramShell.cpp
  src/app/ReadAloudKeys.cpp
)
