// What a plain message form shows and where, decided without a display:
// the caption word, colour and picture of each message kind, the buttons
// of each button set, the place of each button, the form's sizes for a
// text of a given height, and the message box a button set falls back to.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Colors.h"
#include "platform/WinTypes.h"

// Message kinds (one byte).
using TypeGenreMessage = Byte;
constexpr TypeGenreMessage GMS_Automatique = 0;  // "Information" for OK alone, else "Confirmation"
constexpr TypeGenreMessage GMS_Confirmation = 1;
constexpr TypeGenreMessage GMS_Conseil = 2;
constexpr TypeGenreMessage GMS_Information = 3;
constexpr TypeGenreMessage GMS_Aide = 4;
constexpr TypeGenreMessage GMS_Alerte = 5;

// Button sets (one byte of flags).
using TypeBoutonsMessage = Byte;
constexpr TypeBoutonsMessage BMS_Oui = 0x01;
constexpr TypeBoutonsMessage BMS_Non = 0x02;
constexpr TypeBoutonsMessage BMS_Annuler = 0x04;
constexpr TypeBoutonsMessage BMS_Ok = 0x08;
constexpr TypeBoutonsMessage BMS_Reessayer = 0x10;  // the system message box only
constexpr TypeBoutonsMessage BMS_OuiPourTous = 0x40;
constexpr TypeBoutonsMessage BMS_NonPourTous = 0x80;

// Results of a message: the button that closed it (2 also for the close box).
constexpr Integer RM_Ok = 1, RM_Annuler = 2, RM_Reessayer = 4, RM_Oui = 6, RM_Non = 7, RM_NonPourTous = 9,
                  RM_OuiPourTous = 10;

// The picture of a kind.
enum TImageMessage { imAucune, imInformation, imConfirmation, imAide };

struct TApparenceGenre {
  std::string Mot;  // the caption word (translated), empty for an unknown kind
  TColor Couleur;   // of the form, the picture panel and the button panel
  TImageMessage Image;
};
TApparenceGenre ApparenceGenre(TypeGenreMessage genre, TypeBoutonsMessage boutons);

// The six buttons of the message forms, in the template's order.
enum TBoutonMessage { bmOui, bmNon, bmAnnuler, bmOk, bmOuiPourTous, bmNonPourTous };
constexpr Integer NombreBoutonsMessage = 6;
Integer ResultatBouton(TBoutonMessage b);
Integer LargeurBouton(TBoutonMessage b);  // 75, or 97 for the "... pour tous" buttons
// The caption word with one blank before and one after; the OK button reads
// "Valider" when the set is exactly OK and Cancel, "Fermer" otherwise.
std::string LibelleBouton(TBoutonMessage b, TypeBoutonsMessage boutons);

struct TBoutonsDuMessage {
  std::vector<TBoutonMessage> DeGaucheADroite;  // empty: a set the forms do not offer
  TBoutonMessage Defaut = bmOk;                 // shown as the default button
  TBoutonMessage Echap = bmOk;                  // clicked by Escape
};
TBoutonsDuMessage BoutonsDuMessage(TypeBoutonsMessage boutons);

// Buttons are placed from the right edge of the button panel, 4 pixels
// apart: the first placed is the rightmost. Answers each one's left edge,
// in the order given (left to right).
std::vector<Integer> PlacerBoutons(const std::vector<TBoutonMessage>& deGaucheADroite, Integer largeurPanneau);

// The form around a title and a text, both labels wrapping at a width: the
// heights come from the labels laid out at that width.
struct TDispositionMessage {
  Integer HauteurContenu = 0;  // title + text + 23
  bool AvecAscenseur = false;  // content above 418 pixels
  Integer LargeurLibelles = 408;
  Integer ClientLargeur = 500;
  Integer ClientHauteur = 0;
  TRect PanneauTexte;          // in the form
  TRect Interieur;             // the title-and-text panel, in PanneauTexte
  TRect Ascenseur;             // in PanneauTexte (when shown)
  Integer AscenseurMax = 0;
  TPoint Titre, Texte;         // in Interieur
};
constexpr Integer LargeurAscenseurMessage = 15;
TDispositionMessage DisposerMessage(const std::function<Integer(Integer largeur)>& hauteurTitre,
                                    const std::function<Integer(Integer largeur)>& hauteurTexte,
                                    Integer largeurAscenseur = LargeurAscenseurMessage);
// With a control in place of the title and text: the client area.
TSize ClientPourControle(TSize controle);

// The system message box style (MB_ values) of a button set, and the answer
// it gives when nobody is there to choose (its default button).
Cardinal StyleBoiteMessage(TypeBoutonsMessage boutons);
Integer ReponseParDefautBoite(Cardinal style);
// The other way, for the system's message boxes shown as the program's
// messages: the button set and the kind of a style (MB_ buttons and icon).
// Their answers are the same numbers (RM_Ok is IDOK...). Abort, retry and
// ignore have no set of their own: retry and cancel stand for them.
TypeBoutonsMessage BoutonsDeStyleBoite(Cardinal style);
TypeGenreMessage GenreDeStyleBoite(Cardinal style);

// Every "\crlf\" of a text becomes a line break (CR LF).
std::string RemplacerCrLf(const std::string& texte);
