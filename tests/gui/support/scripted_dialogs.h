#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "core/platform/clock.h"
#include "core/platform/dialogs.h"

namespace kuv::testing {

// Answers the program's questions from a script and remembers what was asked.
class ScriptedDialogs : public Dialogs {
public:
    MessageAnswer message(const MessageRequest& request) override {
        asked.push_back(request);
        if (whileAsked) whileAsked();
        if (answers.empty()) return MessageAnswer::Cancel;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::optional<std::string> openFileName(const FileDialogRequest& request) override {
        return nextFile(request);
    }
    std::optional<std::string> saveFileName(const FileDialogRequest& request) override {
        return nextFile(request);
    }

    std::optional<std::string> inputText(const InputRequest& request) override {
        inputs.push_back(request);
        if (typed.empty()) return std::nullopt;
        auto text = typed.front();
        typed.pop_front();
        return text;
    }

    std::deque<MessageAnswer> answers;
    std::function<void()> whileAsked;  // the user reading the message, for instance
    std::deque<std::optional<std::string>> typed;  // answers of the input boxes
    std::vector<InputRequest> inputs;
    std::vector<MessageRequest> asked;
    std::deque<std::optional<std::string>> files;  // answers of the file dialogs
    std::vector<FileDialogRequest> fileDialogs;

private:
    std::optional<std::string> nextFile(const FileDialogRequest& request) {
        fileDialogs.push_back(request);
        if (files.empty()) return std::nullopt;
        auto file = files.front();
        files.pop_front();
        return file;
    }
};

// A clock that moves on by a fixed step each time it is read.
class SteppingClock : public Clock {
public:
    explicit SteppingClock(std::int64_t stepMs = 0) : m_step(stepMs) {}
    std::int64_t tickMs() const override { return m_now += m_step; }
    void advance(std::int64_t ms) { m_now += ms; }
    LocalTime now() const override { return time; }

    LocalTime time{2021, 12, 5, 8, 3, 9};

private:
    std::int64_t m_step;
    mutable std::int64_t m_now = 0;
};

}  // namespace kuv::testing
