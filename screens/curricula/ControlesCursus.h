// The kinds of form line the curricula, subdivision and apprentice-centre
// screens build beside ui/skin's (DescriptionFormulaire.h, GenresSimples.h,
// whose tables they join): the skinned button kept at its line's bounds,
// the value panel; and the image buttons their lists carry over their
// titles, each filling a panel of its own.
//
//   const TDescriptionControle kBoutons[] = {
//       {kBoutonPose, SansNom("BtnAnnuler"), nullptr, 40, 52, 75, 25, "SupConstAnnuler1", nullptr, 2}};
#pragma once

#include <array>
#include <string>

#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/GenresSimples.h"

class TQSFlatBoutonImage;

namespace genrescursus {
extern const TGenreControle BoutonPose, PanneauValeur;
}
// TQSbsSkinButton at the line's bounds when it gives a width (25 high
// without a height), else at its own; Option bits: 1 outside the buttons'
// alignment group from before it has a parent, 2 at the line's bounds once
// its caption is written (the caption does not resize it).
inline constexpr TGenre kBoutonPose = &genrescursus::BoutonPose;
// TQSbsSkinPanelEdit, the value a click edits in place, in bold.
inline constexpr TGenre kPanneauValeur = &genrescursus::PanneauValeur;

// A control of kind `genre` filling a borderless panel `cote` pixels square
// (Option of the panel: 3, in its parent's colour; 1, in its own), in
// `parent`; the code places the panel.
constexpr std::array<TDescriptionControle, 2> LignesPanneauCarre(TNomControle panneau, TNomControle contenu,
                                                                 const char* parent, Integer cote, TGenre genre,
                                                                 Integer optionPanneau = 3) {
  return {{{.Genre = kPanneau, .Nom = panneau, .Parent = parent, .L = cote, .H = cote, .Option = optionPanneau},
           {.Genre = genre, .Nom = contenu, .Parent = panneau.Texte, .Aligne = alClient}}};
}
// An image button so (the code loads its picture).
constexpr std::array<TDescriptionControle, 2> LignesBoutonImage(TNomControle panneau, TNomControle bouton,
                                                                const char* parent, Integer cote,
                                                                Integer optionPanneau = 3) {
  return LignesPanneauCarre(panneau, bouton, parent, cote, kBoutonImage, optionPanneau);
}
// The button's picture, and its hint when one is given.
void ChargerBoutonImage(TQSFlatBoutonImage* bouton, const char* image, const std::string& bulle = {});
