// The rules of the e-mail header frame of the print screens
// (TFrameImpEnTeteEmail, print/email/CadreEnTeteEmail.h), without widgets:
// the recipient kind whose texts are edited, whether the kinds' choice
// shows, and the tags' insert button (shown with tags, its caption by the
// tags offered, enabled while a text has the focus). They fill the frame's
// view (TVueEnTeteEmail, a member per control); the frame copies it onto
// its controls. Qt-free.
//
//   TVueEnTeteEmail v;
//   ReglerBoutonInserer(1u << 1, false, v);  // "Insérer le nom de l'enseignant"
#pragma once

#include <string>

#include "mail/print/OptionsEmail.h"
#include "viewmodel/common/EtatControle.h"

// The frame's controls the rules write, each named as its control.
struct TVueEnTeteEmail {
  TEtatControle PanelDestinataires, ComboBoxDestinataire, ButtonInserer;
};

// The kinds' choice, shown unless exactly one kind is offered (without
// options too).
void ReglerVueDestinataires(const TOptionsEmail* o, TVueEnTeteEmail& v);

// The kind whose texts are edited: the only kind offered (the last one),
// the teachers without options or with none offered, else `choisi` (the
// kind whose label the choice shows; -1 none, the teachers).
Integer GenreTextesEmail(const TOptionsEmail* o, Integer choisi);

// The insert button of tag kinds `balises` (bit 0 student, 1 teacher, 2
// diploma/TD/option, 3 room, 4 grouping): hidden without tags, "Insérer le
// nom de ..." for one kind of name, "Insérer" for several; enabled while
// one of the texts has the focus (`focus`).
void ReglerBoutonInserer(Byte balises, bool focus, TVueEnTeteEmail& v);
// The number of tag kinds in `balises`.
Integer NombreBalises(Byte balises);
