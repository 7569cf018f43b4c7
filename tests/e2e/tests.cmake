# The real program in a private X server, driven with the mouse and judged from screenshots,
# and the install layout and the Debian package. Each test starts its own X server, so they
# run in parallel; python3 needs nothing beyond its standard library.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(e2eDir ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
set(e2eEnvironment
  "LAGUNOV_PROGRAM=$<TARGET_FILE:lagunov>"
  "LAGUNOV_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
  "LAGUNOV_BUILD_DIR=${PROJECT_BINARY_DIR}"
  "LAGUNOV_E2E_ARTIFACTS=${PROJECT_BINARY_DIR}/e2e-failures"
  "PYTHONDONTWRITEBYTECODE=1")

function(lagunov_add_e2e_tests module)
  string(REGEX REPLACE "^test_" "" area "${module}")
  foreach(case IN LISTS ARGN)
    string(REPLACE ".test_" "." name "e2e.${area}.${case}")
    add_test(NAME ${name}
      COMMAND ${Python3_EXECUTABLE} -m unittest ${module}.${case}
      WORKING_DIRECTORY ${e2eDir})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "${e2eEnvironment}" TIMEOUT 150 LABELS e2e)
  endforeach()
endfunction()

lagunov_add_e2e_tests(test_menu_bar
  StartUp.test_program_opens_on_the_main_menu
  AboutDialog.test_dialog_blocks_the_main_window_until_ok
  AboutDialog.test_enter_presses_ok
  AboutDialogUnderAWindowManager.test_dialog_belongs_to_the_main_window_and_stays_above_it
  AboutDialogUnderAWindowManager.test_close_requests_to_the_disabled_main_window_are_ignored
  AboutDialogUnderAWindowManager.test_title_is_exactly_o_nas_and_the_frame_is_centred_over_the_main_window
  AboutDialogUnderAWindowManager.test_enter_presses_ok_after_a_click_on_the_disabled_main_window
  Quit.test_konec_ends_the_program_with_status_zero)
lagunov_add_e2e_tests(test_journey
  JourneyRoad.test_won_journey_then_lost_journey_then_menu
  JourneyRoad.test_won_journey_by_keys_alone
  JourneyRoad.test_start_screen_back_button_returns_to_menu
  JourneyRoad.test_end_game_button_leaves_and_next_start_begins_at_chapter_one)
lagunov_add_e2e_tests(test_encyclopedia
  EncyclopediaTopics.test_every_topic_opens_its_page_and_back_returns_to_the_topics
  EncyclopediaTopics.test_click_between_the_topic_buttons_does_nothing
  MissingTopicPage.test_missing_page_shows_error_box_with_its_path_and_program_goes_on)
lagunov_add_e2e_tests(test_command_line
  WithoutADisplay
  ScaleFactor
  DesktopIdentity
  MutedStartHeard)
lagunov_add_e2e_tests(test_hostile_sounds
  ApplauseIsAPipe.test_right_answer_shows_the_reason_at_once_and_the_next_answer_goes_on
  ApplauseIsAGigabyte.test_right_answer_shows_the_reason_at_once_and_the_next_answer_goes_on
  ApplauseHasTwoFormats.test_right_answer_shows_the_reason_at_once_and_the_next_answer_goes_on
  MusicIsAPipe.test_start_up_shows_the_reason_then_the_window_and_the_game_goes_on)
lagunov_add_e2e_tests(test_hostile_pictures
  AnswerPictureIsAPipe.test_the_step_shows_the_reason_at_once_and_the_next_action_works
  AnswerPictureHasTextThatInflatesWithoutBound.test_the_picture_shows_at_once_and_the_program_stays_small
  PageIsALinkToDevZero.test_the_step_shows_the_reason_at_once_and_the_next_action_works)
lagunov_add_e2e_tests(test_unanswering_server
  HoldingSocket.test_an_answer_moves_the_game_on_and_a_quit_ends_the_program_at_once
  PulseAudioStoppedAtStart.test_an_answer_moves_the_game_on_and_a_quit_ends_the_program_at_once
  PulseAudioStoppedWhilePlaying.test_an_answer_moves_the_game_on_and_a_quit_ends_the_program_at_once)
lagunov_add_e2e_tests(test_music_loop
  MusicLoopThroughASoundServer.test_each_round_follows_the_last_sample_of_the_one_before
  SeamedPieceThroughASoundServer.test_is_heard_with_a_seam_at_every_loop_point)
lagunov_add_e2e_tests(test_screens
  SmallLaptop.test_window_fits_the_usable_area_and_a_journey_a_topic_and_the_credits_play
  HighDensity.test_menu_buttons_are_on_screen_and_work
  FullScreen.test_starts_filling_the_screen_and_f11_gives_the_window_and_back
  FullScreenFirstAtOneAndAHalf.test_f11_gives_the_place_of_a_first_start_in_every_run
  FullScreenFirstOnANetbook.test_f11_gives_the_place_of_a_first_start_in_every_run
  FullScreenFirstAtTwiceOn4k.test_f11_gives_the_place_of_a_first_start_in_every_run
  LargeScaleFactor.test_the_window_fits_the_usable_area_at_every_factor
  QuickPresses.test_fifty_presses_leave_the_window_and_one_more_fills_the_screen)
lagunov_add_e2e_tests(test_install
  InstalledLayout
  StagedInstall
  InstalledLauncher)
lagunov_add_e2e_tests(test_readme
  PackageTable
  Options)
lagunov_add_e2e_tests(test_package
  DebianPackage
  PackageCommand
  WithoutSdl
  WithoutSdlAtAll
  WhatARunKeeps)

# The program as a screen reader sees it, through AT-SPI: with the system's Python, which has
# pyatspi, on a session bus of the test's own, and a runtime folder of its own, where the bus
# starts the accessibility bus's socket: two such tests at once would share it otherwise.
find_program(LAGUNOV_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(LAGUNOV_DBUS_RUN_SESSION dbus-run-session)
foreach(case ScreenReader ScreenReaderAndAnErrorBox PicturesNamed)
  add_test(NAME e2e.accessibility.${case}
    COMMAND sh -c "runtime=$(mktemp -d) && XDG_RUNTIME_DIR=$runtime \"$0\" -- \"$1\" -m unittest \"$2\"; status=$?; rm -rf \"$runtime\"; exit $status"
      ${LAGUNOV_DBUS_RUN_SESSION} ${LAGUNOV_SYSTEM_PYTHON} test_accessibility.${case}
    WORKING_DIRECTORY ${e2eDir})
  set_tests_properties(e2e.accessibility.${case} PROPERTIES
    ENVIRONMENT "${e2eEnvironment};QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1;PYTHONWARNINGS=ignore::DeprecationWarning"
    TIMEOUT 150 LABELS e2e)
endforeach()
lagunov_add_e2e_tests(test_read_aloud
  MutedReadingAloud.test_the_instructions_and_the_first_chapters_caption_are_heard
  MutedOnly.test_the_same_screens_are_silent
  MusicUnderTheVoice.test_the_music_is_at_least_ten_decibels_lower_while_the_voice_speaks)
lagunov_add_e2e_tests(test_limits
  PlaysUnderLimits.test_a_journey_and_a_page_play_as_usual
  EndsWithOneLineBelowWhatQtNeeds.test_too_few_open_files_and_too_little_memory_each_end_it_with_status_one)
