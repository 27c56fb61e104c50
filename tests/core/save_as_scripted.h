// A save-as platform that answers from queues and records every request; a dialog or
// question with no answer queued fails the test.
#pragma once

#include "io/save_as.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vexa::testing {

class ScriptedSave : public SaveAsPlatform
{
  public:
    std::deque<SaveDialogAnswer> dialogAnswers;
    std::deque<bool> replaceAnswers;
    std::set<std::string> existing;
    FileCondition existsFailure = FileCondition::None;
    bool realFiles = false; // test existence on the disk instead of `existing`

    std::vector<SaveDialogRequest> dialogs;
    std::vector<std::pair<std::string, std::string>> questions;
    std::vector<FileErrorMessage> errors;

    SaveDialogAnswer showSaveDialog(const SaveDialogRequest& request) override
    {
        dialogs.push_back(request);
        if (dialogAnswers.empty()) {
            ADD_FAILURE() << "save dialog shown with no answer queued";
            return SaveDialogAnswer::cancelled();
        }
        SaveDialogAnswer a = dialogAnswers.front();
        dialogAnswers.pop_front();
        return a;
    }
    bool askReplace(const std::string& text, const std::string& title) override
    {
        questions.emplace_back(text, title);
        if (replaceAnswers.empty()) {
            ADD_FAILURE() << "replace question with no answer queued";
            return false;
        }
        const bool yes = replaceAnswers.front();
        replaceAnswers.pop_front();
        return yes;
    }
    void showFileError(const FileErrorMessage& message) override { errors.push_back(message); }
    bool fileExists(const std::string& path, FileCondition& failure) override
    {
        if (realFiles)
            return SaveAsPlatform::fileExists(path, failure);
        failure = existsFailure;
        return existing.count(path) > 0;
    }
};

} // namespace vexa::testing
