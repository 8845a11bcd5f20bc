// SPDX-License-Identifier: GPL-3.0-or-later
// Questions and answers: the know and don't-know buttons, choosing and answering questions.
#include "game/uGame.h"

namespace rytm {

int T_Form::Next_Question()
{
    return -1;
}

void T_Form::Select_Question(int /*a*/) {}

void T_Form::Answer_Lock(T_Label * /*label*/) {}

void T_Form::Show_Answer(T_Image * /*cell*/) {}

void T_Form::tb_KnowClick(QObject * /*sender*/) {}

void T_Form::tb_NoKnowClick(QObject * /*sender*/) {}

} // namespace rytm
