// The extraction dialogs' rules without widgets: the course dialog's boxes
// read into the extraction criteria, the three-state placement-property
// master boxes, the rectangle a drag adds to or removes from the grid's
// places; and what the course, resource and subject dialogs show and
// enable (their views, a member per control, which the dialogs apply).
// Qt-free.
//
//   TCriteresExtractionCours c;
//   AppliquerCasesExtraction(cases, c);
//   ExtraireCoursSelonCriteres(c, ME_Remplacer, false);
#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/courses/SupExtractionCours.h"
#include "data/courses/SupExtractionRessources.h"
#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

enum class TEtatCase : Byte { NonCochee, Cochee, Grisee };

// The state and property boxes as the user left them.
struct TCasesExtraction {
  // "Verrouillés" stands for the locked and the soft-locked courses.
  bool Verrouilles = false, Places = false, NonPlaces = false, NonPlacables = false, EnEchec = false;
  bool Fractionnes = false, NonFractionnes = false;
  TEtatCase Fixe = TEtatCase::NonCochee, Variable = TEtatCase::NonCochee;
  bool FixeDetermines = false, FixeMobiles = false;
  bool VariableDetermines = false, VariableMobiles = false, VariableCumulables = false;
};

// The boxes into the criteria: no state box admits every state; neither
// split box admits both; neither master box (checked or grey) admits every
// property and the not-placeable courses, else the sub-boxes say.
void AppliquerCasesExtraction(const TCasesExtraction& cases, TCriteresExtractionCours& criteres);

// A master box after a click on it: checked -> unchecked, otherwise
// checked (a grey box that would have no ticked sub-box is checked too).
// Its sub-boxes all follow the new state.
TEtatCase ClicCaseMaitre(TEtatCase avant);
// The master box of sub-boxes: checked when all are, grey when some are.
TEtatCase EtatCaseMaitre(Integer cochees, Integer total);

// The grid's places after a drag from `premiere` to `courante` (cell =
// row + column x steps of a day): the copy taken when the drag started,
// with the rectangle between both cells added, or removed when the drag
// started on a selected cell.
std::set<Cardinal> SelectionGlissee(const std::set<Cardinal>& copie, Integer premiere, Integer courante,
                                    Integer pasParJour);

// The items of the owner and access choices: a blank first (no
// condition), then every user's code in the users' order; the access
// choice leaves out the supervisor ("SPR"). The criterion is the first
// three characters of the item chosen (none for the blank).
std::vector<std::string> ChoixCodesUtilisateurs(bool sansSuperviseur);
std::string CodeChoisi(const std::vector<std::string>& choix, Integer index);

// An item of the weighting choice: the weighting as a reduced fraction,
// then, after a gap, as a coefficient (three decimals).
std::string TexteChoixPonderation(Cardinal valeur);

// The course extraction dialog's controls its rules show, enable or tick,
// each named as its control.
struct TVueExtractionCours {
  TEtatControle ListeSite, RBChevauchantPlage, RBDansPlage, BtnRadioToutesLesRessources,
      BtnRadioAuMoinsUneRessource;
};
// What they follow.
struct TEtatExtractionCours {
  bool AvecSites = false;             // the establishment has sites
  bool DansPlage = false;             // the courses within the range, not overlapping it
  std::size_t Places = 0;             // in the range
  std::size_t Ressources = 0;         // on the card
  bool ToutesLesRessources = true;    // the courses holding every resource of the card
};
// The sites' list shown when there are sites; the range's choice enabled
// once the range holds a place, the resources' choice once the card holds
// two resources, each ticked as chosen.
TVueExtractionCours VueExtractionCours(const TEtatExtractionCours& e);

// The resource extraction dialog's controls its rules show, enable or
// tick, each named as its control.
struct TVueExtractionRessource {
  TEtatControle LabelFamille, ComboBoxFamille, ListeSousFamille, ListeSite, LabelAcces, ComboBoxAcces, CBAvecParties,
      DomaineExtraction;
};
// What they follow.
struct TEtatExtractionRessource {
  Byte Genre = 0;            // GenreClasse ...
  bool AvecSites = false;    // the establishment has sites
  bool AvecFamilles = false; // the kind has families to choose from
  Cardinal Famille = 0;      // the family chosen (0: none)
  bool Marquee = false;      // the grid holds a mark
  bool AvecParties = false;  // the classes' parts asked for
};
// The family and its headings shown but for groups, the choice enabled
// when there are families and the headings once one is chosen; the sites
// for rooms when there are sites; the access for rooms; the parts' box for
// classes, ticked as asked; the weeks' choice enabled once the grid holds a
// mark.
TVueExtractionRessource VueExtractionRessource(const TEtatExtractionRessource& e);

// The subject extraction dialog's controls its rules enable, each named as
// its control.
struct TVueExtractionMatiere {
  TEtatControle ComboBoxFamille, ListeSousFamille;
};
// The family choice enabled when the subjects have families, its headings
// once one is chosen (its rank, from 1).
TVueExtractionMatiere VueExtractionMatiere(bool avecFamilles, Integer rangFamille);
