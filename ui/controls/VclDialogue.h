// The one entry point of every message the program shows, and its twin for
// messages that close by themselves after a delay. Each calls a hook: the
// default shows the plain message forms (FichesMessage.h) through a queue,
// so that a message asked for while another is on screen is shown after it;
// the application replaces the hooks with its skinned dialogs.
//
//   if (AfficherMessage(true, "Supprimer ce cours ?", "", GMS_Confirmation, BMS_Oui | BMS_Non) == RM_Oui) ...
//   AfficherMessageAvecDelai("Base enregistrée.", "", 3000, GMS_Information, BMS_Ok);
//
// Without a display the default hooks write the message to the standard
// error and answer as the system message box would (its default button).
#pragma once

#include <functional>
#include <string>

#include "platform/Hook.h"
#include "ui/controls/DispositionMessage.h"

class TControl;
class TOWKMessageForm;

// Shows a message and answers the button that closed it (RM_ values; 2 for
// the close box). A control, when given, is shown in place of title and
// text. The reserved values are passed on untouched. With `immediat` false
// the message only waits in the queue (answer 2) until the next immediate one.
Integer AfficherMessage(bool afficher, const std::string& texte, const std::string& titre, TypeGenreMessage genre,
                        TypeBoutonsMessage boutons, TControl* controle = nullptr, Integer reserve1 = 0,
                        Integer reserve2 = 0, Integer reserve3 = 0, bool immediat = true);
// A message that closes itself after `delai` milliseconds (0: never).
void AfficherMessageAvecDelai(const std::string& texte, const std::string& titre, Integer delai,
                              TypeGenreMessage genre, TypeBoutonsMessage boutons, Integer reserve = 0,
                              bool immediat = true);

using TCrochetAfficherMessage =
    std::function<Integer(bool afficher, const std::string& texte, const std::string& titre, TypeGenreMessage genre,
                          TypeBoutonsMessage boutons, TControl* controle, Integer reserve1, Integer reserve2,
                          Integer reserve3, bool immediat)>;
using TCrochetAfficherMessageAvecDelai =
    std::function<void(const std::string& texte, const std::string& titre, Integer delai, TypeGenreMessage genre,
                        TypeBoutonsMessage boutons, Integer reserve, bool immediat)>;
// Empty hooks get the defaults at the first message.
extern TCrochetAfficherMessage CrochetAfficherMessage;
extern TCrochetAfficherMessageAvecDelai CrochetAfficherMessageAvecDelai;

// The defaults: the plain forms. With `afficher` false nothing is shown and
// the answer is 1 when the set holds OK, else 6.
Integer AfficherMessageParDefaut(bool afficher, const std::string& texte, const std::string& titre,
                                 TypeGenreMessage genre, TypeBoutonsMessage boutons, TControl* controle,
                                 Integer reserve1, Integer reserve2, Integer reserve3, bool immediat);
void AfficherMessageAvecDelaiParDefaut(const std::string& texte, const std::string& titre, Integer delai,
                                       TypeGenreMessage genre, TypeBoutonsMessage boutons, Integer reserve,
                                       bool immediat);
// What the defaults do without a display: the message to the standard
// error, and the system message box's default answer for the set.
Integer AfficherMessageSansEcran(const std::string& texte, const std::string& titre, TypeBoutonsMessage boutons);

// Put before the kind's word in every caption (the program's name by
// default; the application may set its product name).
extern std::string TitreMessages;

// Shows a built message form modally and answers its modal result.
// Default: ShowModal. Tests fill it to look at the form and answer.
extern THook<Integer(TOWKMessageForm* fiche)> MontrerFicheMessageHook;

// The queue and the template form exist between these two (start-up and
// the end of the program); outside them the default hook falls back to the
// system message box. A second call of either does nothing.
void InitialiserMessages();
void FinaliserMessages();
// Messages waiting to be shown.
Integer NombreMessagesEnFile();

// Points the lower layers' message hooks (the client/server library's, which
// the timetable data use too) at AfficherMessage, after InitialiserMessages.
// The start-up calls it, and so may tests.
void InstallerMessages();
