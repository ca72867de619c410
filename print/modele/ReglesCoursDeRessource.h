// The rules of the course-list print screen, without widgets: which of its
// parts and boxes show in each mode (the cumulated list or the timetable
// written as a list) and for each kind of resource, which are enabled, and
// which radio buttons the options tick. They fill the screen's view
// (TVueCoursDeRessource, a member per control); the screen copies it onto
// its controls and ticks its option boxes from the options. Qt-free.
//
//   TVueCoursDeRessource v;
//   ReglerVueCoursDeRessource(TGenreImpCours::Enseignants, optionsCumul, v);
//   controles.Appliquer(v);
#pragma once

#include "print/modele/OptionsCoursDeRessource.h"
#include "viewmodel/common/EtatControle.h"

// The screen's controls the rules show, enable or tick, each named as its
// control: CheckBoxTitre1 and CheckBoxTitre2 the title's second and third
// boxes, RadioButtonCumulNiveau1 to 5 and SpeedButtonCumulNiveau1 to 5 the
// cumulated list's five levels.
struct TVueCoursDeRessource {
  // The modes' parts and the boxes of a kind.
  TEtatControle QSSkinPanelCumulPage, QSSkinPanelCumulOption, PanelOption, GroupBoxChoixCours, LabelBasDePage,
      CheckBoxPourRegroupementCoursComposante, CheckBoxColPonderation, CheckBoxColTotalOcc, CheckBoxColApport,
      CheckBoxColCursus, CheckBoxCumulDetailComposante, CheckBoxOWKDetailComposante, CheckBoxTitre1, CheckBoxTitre2;
  // The choices the options tick.
  TEtatControle RadioButtonModeCumul, RadioButtonModeOWK, RadioButtonTriCumul, RadioButtonTriChrono,
      RadioButtonTriMatiere, RadioButtonTriPlace, RadioButtonParSeance, RadioButtonParPeriode;
  TEtatControle RadioButtonCumulNiveau1, RadioButtonCumulNiveau2, RadioButtonCumulNiveau3, RadioButtonCumulNiveau4,
      RadioButtonCumulNiveau5;
  TEtatControle SpeedButtonCumulNiveau1, SpeedButtonCumulNiveau2, SpeedButtonCumulNiveau3, SpeedButtonCumulNiveau4,
      SpeedButtonCumulNiveau5;
};

// The five levels' radio buttons and buttons, from the resource to every
// lesson.
inline constexpr TEtatControle TVueCoursDeRessource::* kRadiosNiveauxCumul[5] = {
    &TVueCoursDeRessource::RadioButtonCumulNiveau1, &TVueCoursDeRessource::RadioButtonCumulNiveau2,
    &TVueCoursDeRessource::RadioButtonCumulNiveau3, &TVueCoursDeRessource::RadioButtonCumulNiveau4,
    &TVueCoursDeRessource::RadioButtonCumulNiveau5};
inline constexpr TEtatControle TVueCoursDeRessource::* kBoutonsNiveauxCumul[5] = {
    &TVueCoursDeRessource::SpeedButtonCumulNiveau1, &TVueCoursDeRessource::SpeedButtonCumulNiveau2,
    &TVueCoursDeRessource::SpeedButtonCumulNiveau3, &TVueCoursDeRessource::SpeedButtonCumulNiveau4,
    &TVueCoursDeRessource::SpeedButtonCumulNiveau5};

// The view of kind `g` in the mode of `o`: the cumulated list with a
// TOptionsCumul, the timetable as a list with a TOptionsOWK.
// - The cumulated list shows its page-layout and options parts, the other
//   mode its course options; the courses' choice only for classes and
//   groups, the footer's label for all but groups, the groups' component
//   courses for groups only.
// - The weighting, total and contribution columns for teachers, the
//   curriculum column for classes, the component detail for teachers and
//   groups, the title's third box for all but groups.
// - Cumulated: the sort's choice ticked, the levels (and the contribution
//   column) enabled only when sorted by level, the current level ticked.
// - As a list: the sort and the detail ticked; for teachers the title's
//   civility only with the name.
void ReglerVueCoursDeRessource(TGenreImpCours g, const TOptions& o, TVueCoursDeRessource& v);
