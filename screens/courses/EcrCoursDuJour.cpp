/*
 * Asks for a day in a small modal dialog, then extracts the courses or the resources of that day.
 * OuvrirCoursDuJour drives it: the dialog yields a checked date, which is turned into a day and a
 * week counted from the first open date of the base parameters, and the extraction runs on that.
 * Both extractions then add the week to the user's working weeks before the display is refreshed.
 * The mode chosen at the start decides both the dialog's caption and the extraction run.
 */
#include "screens/courses/EcrCoursDuJour.h"

#include <cmath>

#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupExtractionCours.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "viewmodel/courses/SupCoursDuJour.h"
#include "screens/courses/GenresControlesCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

// Gives 0 when no base parameters are loaded, so the date limits and the day's position are then
// counted from date 0.
TDateTime PremiereDateOuverte() { return ParametresBase() ? ParametresBase()->PremiereDate() : 0; }

// What is extracted at the date (the mode's caption), the date, the buttons.
constexpr Cardinal kSiCours = 1, kSiRessources = 2;
// The first two rows share one place and one member; their Si bits differ, so the single bit
// passed by the constructor picks the caption. The rows without Si serve both modes.
const TDescriptionControle kControles[] = {
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheCoursDuJour, Label1)), .X = 16, .Y = 14, .L = 300, .H = 15,
     .Legende = "EcrCrsJrExtraireCoursJours", .Si = kSiCours},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheCoursDuJour, Label1)), .X = 16, .Y = 14, .L = 300, .H = 15,
     .Legende = "EcrCrsJrExtraireRessourcesJours", .Si = kSiRessources},
    {.Genre = kSaisieDate, .Nom = SansNom(Q_MEMBRE(TFicheCoursDuJour, SaisieDateDuJour)), .X = 16, .Y = 38, .L = 120,
     .H = 21},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheCoursDuJour, BtnValider)), .X = 114, .Y = 80, .L = 100, .H = 26,
     .Legende = "SupConstValider1"},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheCoursDuJour, BtnAnnule)), .X = 222, .Y = 80, .L = 100, .H = 26,
     .Legende = "SupConstAnnuler1"},
};

}  // namespace

// The time of day is dropped from the current moment (45000.75 becomes 45000), because dates are
// handled here as whole days.
TFicheCoursDuJour::TFicheCoursDuJour(TComponent* owner, Integer mode, TDateTime aujourdhui)
    : TQSSkinFormArrondie(owner), aujourdhui_(std::floor(aujourdhui)) {
  SetPosition(poMainFormCenter);
  SetClientWidth(330);
  SetClientHeight(118);
  SetCaption(TraduireCle("EcrCrsJrExtraction"));
  const TDateTime premiere = PremiereDateOuverte();
  // Must come before any use of SaisieDateDuJour or the buttons, which are members filled from the
  // table.
  controles_.Construire(kControles, mode == ModeCoursDuJourRessources ? kSiRessources : kSiCours);
  SaisieDateDuJour->SetMinDate(premiere);
  SaisieDateDuJour->SetMaxDate(DerniereDateCoursDuJour(premiere));
  if (ParametresBase()) {
    TbsDaysOfWeeks interdits;
    const Byte nonOuvres = ParametresBase()->JoursNonOuvres();  // bit 0 Sunday
    // One bit per weekday: a mask of 65 (bits 0 and 6) forbids Sunday and Saturday.
    for (Integer j = 0; j < 7; ++j)
      if (nonOuvres & (1 << j)) interdits.Include(TbsDayOfWeek(j));
    SaisieDateDuJour->SetJoursInterdits(interdits);
  }
  date_ = DateInitialeCoursDuJour(aujourdhui_, premiere);
  SaisieDateDuJour->SetDateSansNotification(date_);
  SaisieDateDuJour->OnExit = [this](TObject*) { SaisieDateDuJourExit(); };
  BtnValider->ModalResult = mrOk;
  BtnValider->SetDefault(true);
  BtnAnnule->ModalResult = mrCancel;
  BtnAnnule->Cancel = true;
}

// Checks the typed date and stores it in date_ only when it is accepted; a refusal shows a message
// and leaves date_ at its previous value.
void TFicheCoursDuJour::SaisieDateDuJourExit() {
  const TDateTime premiere = PremiereDateOuverte();
  TDateTime date = 0;  // an unreadable text counts as date 0
  if (!TryStrToDate(SaisieDateDuJour->Text(), date)) date = 0;
  date = std::floor(date);
  // Without base parameters no day is known to be closed, so only the limits can refuse a date.
  const bool ouvree = ParametresBase() ? ParametresBase()->EstDateOuvree(date) : true;
  switch (VerifierDateCoursDuJour(date, premiere, ouvree)) {
    case TIssueDateCoursDuJour::Acceptee:
      date_ = date;
      return;
    case TIssueDateCoursDuJour::HorsLimites:
      AfficherMessageHook(8,
                          TraduireCle("EcrCrsJrDateHorsLimites") + " (" + DateToStr(premiere) + " - " +
                              DateToStr(DerniereDateCoursDuJour(premiere)) + ").",
                          "", MB_Ok);
      break;
    case TIssueDateCoursDuJour::NonOuvree:
      AfficherMessageHook(8, TraduireCle("EcrCrsJrJourEstDimanche"), "", MB_Ok);
      break;
  }
  // Reached only after a refusal, since acceptance returns earlier.
  SaisieDateDuJour->SetDateSansNotification(aujourdhui_);
}

// `date` is written only when the dialog is validated; on cancel the caller's value stays
// untouched.
bool ChoisirDateCoursDuJour(Integer mode, TDateTime& date) {
  auto* f = NewForm<TFicheCoursDuJour>(Application, mode, Now());
  AppliquerDonneesSkin(f, 1);
  const bool ok = f->ShowModal() == mrOk;
  if (ok) {
    // The default button can be triggered from the keyboard while the field still has the focus,
    // so the text is checked again before the date is read.
    f->SaisieDateDuJourExit();
    date = f->DateChoisie();
  }
  f->Free();
  return ok;
}

namespace {

// The date's week joins the working weeks, as the week editor adds it.
void AjouterSemaineDuJour(Integer semaine) {
  if (TParametresUtilisateur* p = ParametresUtilisateur()) {
    const TypeDomaineHebdomadaire travail = p->Valeurs().DomaineTravail;
    const TypeDomaineHebdomadaire semaines = SemainesAvecSemaineDuJour(travail, semaine);
    // Skipped when the week already belongs to the working weeks, which avoids a needless change
    // of period.
    if (!(semaines == travail)) ChangerPeriodeTravail(semaines);
  }
}

}  // namespace

Integer ExtraireCoursALaDate(TDateTime date) {
  // A parked extraction is put back first, so that the new one applies to the restored state.
  if (ExtractionParquee()) RestaurerExtractionParquee();
  const TJourCoursDuJour j = JourCoursDuJour(date, PremiereDateOuverte());
  Integer extraits = 0;
  {
    // The guard covers the extraction alone: its block ends before the working weeks change and
    // the list is displayed.
    TGardeCours garde;
    extraits = ExtraireCoursDuJour(j, PlacesParJour());
  }
  AjouterSemaineDuJour(j.Semaine);
  ServicesHotesAffichage.ActiverAffichage("COURS", "LISTE", true, false);
  if (const DonneesFicheCours* fiche = DonneesFicheCoursCourante()) {
    TypeTableIndices cours;
    // The card's courses are copied into a sorted table, the form in which the selection receives
    // them.
    for (Cardinal c : fiche->Cours) TableIndInsererTrie(c, cours);
    SelectionnerCours(cours, false);
  }
  return extraits;
}

// Returns the number of resources marked; unlike the course extraction, it restores no parked
// extraction and selects nothing.
Integer ExtraireRessourcesALaDate(Byte genre, TDateTime date) {
  const TJourCoursDuJour j = JourCoursDuJour(date, PremiereDateOuverte());
  Integer marquees = 0;
  {
    TGardeCours garde;
    marquees = ExtraireRessourcesDuJour(genre, j, PlacesParJour());
  }
  AjouterSemaineDuJour(j.Semaine);
  ServicesExtractionRessources.RafraichirAffichage();
  return marquees;
}

void OuvrirCoursDuJour(Integer mode) {
  // Any other mode is ignored before a dialog is opened.
  if (mode != ModeCoursDuJourCours && mode != ModeCoursDuJourRessources) return;
  TDateTime date = 0;
  if (!ChoisirDateCoursDuJour(mode, date)) return;
  if (mode == ModeCoursDuJourCours)
    ExtraireCoursALaDate(date);
  else
    ExtraireRessourcesALaDate(GenreDuTypeListe(TypeListeCourante), date);
}
