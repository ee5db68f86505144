/*
 * Puts a recorded document step into words and builds the Undo and Redo captions from them.
 * undoCaption and redoCaption differ only in the command text they hand to caption, which adds
 * what stepName returns. stepName picks a text by the step's kind and fills in its numbers or the
 * place of its cell.
 */
#include "core/calc/step_names.h"

#include "core/calc/refused_cell.h"
#include "core/presentation/texts.h"

namespace kuv {

namespace {

std::string numbered(const TextPair& text, int number, bool en) {
    return std::string(text.pick(en)) + " " + std::to_string(number);
}

// A null step is allowed and leaves the command's text alone, without a trailing space.
std::string caption(const TextPair& command, const DocumentStep* step, const DocumentShape& shape,
                    bool en) {
    std::string text(command.pick(en));
    if (step) text.append(" ").append(stepName(step->name, shape, en));
    return text;
}

}  // namespace

std::string stepName(const StepName& name, const DocumentShape& shape, bool en) {
    // number and second are a grid row and column only for EditCell and ClearCell; the other kinds
    // leave this text unused. The place is worked out against the shape passed in, so one step can
    // read differently under another shape.
    const std::string cell = refusedCellPlace(shape, name.number, name.second, en);
    // There is no default label, so a compiler that checks enum switches can report a StepKind
    // added without a text.
    switch (name.kind) {
        case StepKind::EditCell: return std::string(texts::stepEdit.pick(en)) + " " + cell;
        case StepKind::ClearCell: return std::string(texts::stepClear.pick(en)) + " " + cell;
        case StepKind::Paste: return std::string(texts::stepPaste.pick(en));
        case StepKind::ClearCells: return std::string(texts::stepClearCells.pick(en));
        case StepKind::InsertRow: return numbered(texts::stepInsertRow, name.number, en);
        case StepKind::DeleteRow: return numbered(texts::stepDeleteRow, name.number, en);
        case StepKind::ClearRow: return numbered(texts::stepClearRow, name.number, en);
        case StepKind::InsertColumn: return numbered(texts::stepInsertColumn, name.number, en);
        case StepKind::DeleteColumn: return numbered(texts::stepDeleteColumn, name.number, en);
        case StepKind::ClearColumn: return numbered(texts::stepClearColumn, name.number, en);
        case StepKind::ClearCorrelations: return std::string(texts::stepClearCorrelations.pick(en));
        case StepKind::MarkCorrelation:
        case StepKind::UnmarkCorrelation: {
            const TextPair& text = name.kind == StepKind::MarkCorrelation
                                       ? texts::stepMarkCorrelation
                                       : texts::stepUnmarkCorrelation;
            // Here second is another number and not a column: 2 and 5 give the text followed by
            // 2–5.
            return numbered(text, name.number, en) + "–" + std::to_string(name.second);
        }
        case StepKind::RenameLabel: return std::string(texts::stepRenameLabel.pick(en));
        case StepKind::RenameCorner: return std::string(texts::stepRenameCorner.pick(en));
        case StepKind::RowHeight: return std::string(texts::stepRowHeight.pick(en));
        case StepKind::RoofHeight: return std::string(texts::stepRoofHeight.pick(en));
        case StepKind::Weighting: return std::string(texts::stepWeighting.pick(en));
        case StepKind::Description: return std::string(texts::stepDescription.pick(en));
        case StepKind::CalculationMethod: return std::string(texts::stepMethod.pick(en));
        case StepKind::TeamImportance: return std::string(texts::stepTeam.pick(en));
    }
    return {};
}

std::string undoCaption(const DocumentStep* step, const DocumentShape& shape, bool en) {
    return caption(texts::tipUndo, step, shape, en);
}

std::string redoCaption(const DocumentStep* step, const DocumentShape& shape, bool en) {
    return caption(texts::commandRedo, step, shape, en);
}

}  // namespace kuv
