#pragma once

#include "toolkit/Application.h"
#include "toolkit/ErrorReport.h"

#include <functional>
#include <string>
#include <vector>

// Records what the application's error report would show, and installs itself for the
// lifetime of the test.
class RecordingErrorReport : public tk::ErrorReport {
public:
    struct Shown {
        std::string caption;
        std::string text;
    };

    RecordingErrorReport()
    {
        previous = tk::Application().GetErrorReport();
        tk::Application().Title = "Lagunov";
        tk::Application().SetErrorReport(this);
    }
    ~RecordingErrorReport() override { tk::Application().SetErrorReport(previous); }

    void ShowError(const std::string& caption, const std::string& text) override
    {
        shown.push_back({caption, text});
        if (onShow)
            onShow();
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& s : shown)
            texts.push_back(s.text);
        return texts;
    }

    std::vector<Shown> shown;
    // Runs while the "box" is open, as the nested loop of a real message box would.
    std::function<void()> onShow;

private:
    tk::ErrorReport* previous = nullptr;
};
