// The core (Qt-free) keeps some texts as fixed Japanese sentences: the stage solver's captions
// and message, the captions of the click targets, the short solver's phase names. They are the
// source texts of the context "vx::CoreTexts" (listed in core_texts.cpp for lupdate) and shown
// through these functions in the chosen language. Texts the core builds with values (a
// position's fault, a file's failure) are worded here from the core's codes and values.
#pragma once

#include <QString>
#include <string_view>

#include "files/file_io.h"
#include "model/position_check.h"
#include "notation/notation.h"

namespace vx {

// A fixed core text in the chosen language (the text itself when it has no entry).
QString CoreText(std::string_view japanese);

// The stage solver's caption: a stage text, or a stage text with its step text (" 3面完成しました。").
QString StageCaption(std::string_view caption);

// A formula that cannot be read: where, what, why, and that nothing ran.
QString FormulaRefusalText(const Refusal& refusal);

// The reason a position cannot be used, in the chosen language.
QString PositionFaultText(const PositionVerdict& verdict);

// A file's failure as the window says it.
QString FileMessage(const FileResult& result);

}  // namespace vx
