// The page rules of the print-settings panel that need no widget: the
// stored subtree of its options, the margin limits, and the bounds of a
// custom image size.
//
// Stored subtree, under the print screen's tree:
//   OptionsTQSSkinImprimante
//     Ressource.Selection | Extraction | Tout   Boolean
//     CibleImpression                           Integer (1 printer, 2 e-mail, 3 PDF)
//     OptionsReport                             the report options (OptionsRapport.h)
#pragma once

#include "database/Proprietes.h"
#include "print/options/OptionsRapport.h"

inline constexpr const char* CleOptionsImprimante = "OptionsTQSSkinImprimante";

// The choices of the panel that are stored beside the report options.
struct TChoixImprimante {
  bool Selection = true;
  bool Extraction = false;
  bool Tout = false;
  Integer Cible = 1;
};

// Reads the stored subtree with mandatory reads: a missing path raises
// EExceptionProprieteInexistante, and what was read before it stays in
// `choix`. All three choices false give "Tout"; a target 0 gives the
// printer. The report options are read when "OptionsReport" exists.
void LireOptionsImprimante(const TProprietes& arbre, TChoixImprimante& choix, TOptionsRapportListe& options);
// Empties (or creates) the subtree and writes it again: saving twice leaves
// one subtree.
void EcrireOptionsImprimante(TProprietes& arbre, const TChoixImprimante& choix, const TOptionsRapportListe& options);

// A margin (cm) limited against its opposite margin (cm) on a page of that
// width and length (mm): at most two thirds of the smaller side less the
// opposite margin, and never below the minimum (the minimum wins).
Extended LimiterMarge(Extended marge, Extended opposee, Extended minimum, Extended largeurPageMm,
                      Extended longueurPageMm);

// Bounds of a custom image side, in screen pixels.
inline constexpr Integer TailleRenduMin = 300;
inline constexpr Integer TailleRenduMax = 1600;
// A typed side clamped to the bounds: in pixels, or in millimetres against
// the bounds converted (and rounded) with the converter in use, horizontal
// for a width. Answers the value shown; `pixels` receives what is stored.
Integer BornerTailleRendu(Integer saisie, bool enMm, bool largeur, Integer& pixels);
