/*
 * Builds the two messages about a snapshot by joining text fragments, picked by language, with the
 * caller's values. Nothing is read or written here, so size, folder and failure must be known
 * beforehand.
 */
#include "core/output/snapshot_message.h"

#include "core/presentation/snapshot_texts.h"
#include "core/presentation/texts.h"

namespace kuv {

std::string snapshotSuccessText(int width, int height, const std::string& folder, bool isEnglish) {
    std::string text(texts::snapshotSucceeded.pick(isEnglish));
    text += std::to_string(width) + "*" + std::to_string(height);
    text += texts::snapshotSavePath.pick(isEnglish);
    text += folder;
    text += texts::snapshotClosing.pick(isEnglish);
    return text;
}

std::string snapshotFailureText(const FileFailure& failure, const std::string& folder,
                                bool isEnglish) {
    std::string text(texts::snapshotFailed.pick(isEnglish));
    // Without a folder its opening and closing fragments are left out too; an empty reason below
    // likewise adds nothing.
    if (!folder.empty())
        text.append(texts::snapshotFailedFolder.pick(isEnglish))
            .append(folder)
            .append(texts::snapshotClosing.pick(isEnglish));
    const std::string reason = failureReason(failure, isEnglish);
    if (!reason.empty()) text += std::string(texts::failureReason.pick(isEnglish)) + reason;
    return text;
}

}  // namespace kuv
