#pragma once

#include <optional>
#include <string>

#include "core/platform/dialogs.h"

// Dialogs for benchmarks: every message gets the same answer and every file or input dialog is
// cancelled, so that a measured command never waits for a user.
class AnsweringDialogs : public kuv::Dialogs {
public:
    explicit AnsweringDialogs(kuv::MessageAnswer answer) : m_answer(answer) {}
    kuv::MessageAnswer message(const kuv::MessageRequest&) override { return m_answer; }
    std::optional<std::string> openFileName(const kuv::FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> saveFileName(const kuv::FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> inputText(const kuv::InputRequest&) override { return std::nullopt; }

private:
    kuv::MessageAnswer m_answer;
};
