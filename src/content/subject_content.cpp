// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/subject_content.h"

#include "content/question_bank.h"
#include "content/subject_descriptor.h"

// The descriptor reset zeroes the lives and empties the tips, but leaves WindowTitle as it is.
void ResetSubjectContent() {
    ResetSubjectDescriptor();
    ResetQuestionBank();
}
