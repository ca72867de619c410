// The buttons of the skinned dialogs and the dialog's size arithmetic: the
// button values with their captions and the message results they give, the
// button the band's close button (and Escape) stands for, the row of buttons
// packed from the right, and the content size against the form's client
// size. Pure.
//
//   TQSBDBoutons b{QSBYes, QSBNo};
//   ResultatFermeture(b);              // QSBNo: Escape is "no", never "nothing"
//   ResultatMessage(QSBNo);            // 7
//
// Here although Qt-free: the dialogs' button rows: read only by the widget
// layers, it stays beside the controls it serves.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/MessagesSkin.h"  // TQSBDBouton, shared with the message routines
#include "platform/Sets.h"
#include "platform/Types.h"

constexpr Integer QSBDernier = QSBInterrompre;

// The message result of a button (6 yes, 7 no, 2 cancel, 1 OK and close...).
Integer ResultatMessage(TQSBDBouton bouton);
// The default caption of a button ("&Oui", "&Annuler"...), translated; ""
// for QSBAucun.
std::string LibelleBoutonDialogue(TQSBDBouton bouton);
// What the band's close button and Escape answer: Cancel when offered, else
// No to all, else No, else Close.
TQSBDBouton ResultatFermeture(TQSBDBoutons boutons);

// The button panel's width for the buttons' widths (indexed by value; 0
// where none): 1 + the widths, + 2 per button without skin data; 0 without
// buttons.
Integer LargeurPanneauBoutons(TQSBDBoutons boutons, const std::array<Integer, 11>& largeurs, bool avecSkin);
// The buttons' left edges, packed from `depart` leftwards in the order
// 10 down to 1 (so Oui ends up leftmost), touching when skinned and 2
// pixels apart otherwise.
std::array<Integer, 11> PlacerBoutonsDialogue(TQSBDBoutons boutons, const std::array<Integer, 11>& largeurs,
                                              Integer depart, bool avecSkin);

// The parts of the form's client height around the content: B the band
// (top + height + 4), P the button row (height + 4), R the content panel's
// rounded border (twice its width).
struct TMargesDialogue {
  Integer Bandeau = 0;
  Integer Boutons = 0;
  Integer Bordure = 0;
  static TMargesDialogue De(bool avecBandeau, Integer hautBandeau, Integer hauteurBandeau, bool avecPanneau,
                            bool avecBoutons, Integer hauteurPanneau, bool coinsArrondis, Integer largeurBordure);
  Integer HauteurClienteForme(Integer contenu) const { return contenu + Bandeau + Boutons + Bordure; }
  Integer HauteurContenu(Integer clienteForme) const { return clienteForme - Bandeau - Boutons - Bordure; }
  Integer LargeurClienteForme(Integer contenu) const { return contenu + Bordure; }
  Integer LargeurContenu(Integer clienteForme) const { return clienteForme - Bordure; }
};
