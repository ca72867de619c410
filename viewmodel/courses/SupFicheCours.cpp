/*
 * Works out what the course card says, shows and permits, and hands it back as plain values that a
 * window can apply. Course details are read through one shared current course: LireCours moves it
 * and TableCours reads it, so the counting and header functions hold a TGardeCours while they walk
 * the card's courses. EnteteFicheCours fills the header, and ReglerVueFicheCours then turns its
 * empty picture names into hidden controls. The geometry, indicator and row-rights functions
 * decide from their arguments, with pixel sizes, cause bits and flags prepared by the caller.
 */
#include "viewmodel/courses/SupFicheCours.h"

#include <algorithm>

#include "data/courses/CommandesCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/Sites.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "viewmodel/lists/EtatsCours.h"
#include "viewmodel/common/LibellesSemaines.h"

namespace {

std::string Cle(const std::string& cle) { return TraduireCle(cle); }

// Without treatment parameters the whole year counts as modifiable, so intersecting with this
// domain then leaves a course's weeks 1 to 52 unchanged.
TypeDomaineHebdomadaire Modifiables() {
  return ParametresTraitement() ? ParametresTraitement()->DomaineModifiable(true)
                                : TypeDomaineHebdomadaire::Intervalle(1, 52);
}

std::string PeriodeStyle(const TypeDomaineHebdomadaire& semaines, const std::string& style) {
  const TParametresBase* b = ParametresBase();
  if (!b) return "";
  return TMethodesDomaineZV::LibelleDomainePeriode(semaines, b->PremierJourOuvre(), b->PremiereDate(),
                                                    b->DernierJourOuvre(), style);
}

// A stored headcount wins over the computed one. The "-" returned when neither is positive is also
// a signal: EnteteUnCours compares against that exact text to leave the headcount out of the
// placement label.
std::string TexteEffectifFiche() {
  if (TableCours()->Effectif != 0) return std::to_string(TableCours()->Effectif);
  const Integer calcule = EffectifCalculeCours();
  return calcule > 0 ? std::to_string(calcule) : "-";
}

// The header of a card holding one course, the course current.
void EnteteUnCours(const DonneesFicheCours& k, Integer n, TEnteteFicheCours& e) {
  const TypeCours& c = *TableCours();
  // One card entry can still stand for several courses, because a parent is counted by its
  // children: a parent with three counted children is titled with 3, and one whose children differ
  // with 0.
  if (n != 1 || k.Cours.size() > 1) {
    e.Titre = std::to_string(n) + " " + Cle("SupConstCours");
  } else if (!EtatPlace(c.Etat) && c.SeancesMobiles != 0) {
    const std::string s = std::to_string(c.NombreSeances);
    e.Titre = Cle("EcrFicheCoursSeances") + " " + s + " / " + s;
  } else {
    // The first number is the part of the course's weeks that falls in the modifiable domain, the
    // second all its weeks. Weeks 1 to 12 with weeks 3 to 52 modifiable give "10 / 12".
    const Integer w1 = TMethodesDomaine::NombreSemaines(c.Semaines * Modifiables());
    const Integer w2 = TMethodesDomaine::NombreSemaines(c.Semaines);
    e.Titre = Cle("EcrFicheCoursSeances") + " " + std::to_string(w1) + " / " + std::to_string(w2);
  }
  e.Protection = AccesAuCoursProtege();
  // These blanks must come before any text, and the mobility picture below adds four more. The
  // headcount and the site dash are appended afterwards, so the order of these steps is the order
  // on screen.
  e.Placement = "     ";
  if (c.ModePlace != MP_Fixe) {
    e.ImageStatut = "CoursVariable12Encadrer";
    e.IndicationStatut = Cle("SupConstVariable");
  } else {
    e.ImageStatut = "CoursFixe12Encadrer";
    e.IndicationStatut = Cle("SupConstFixe");
  }
  if (c.SeancesMobiles == 1 || c.SeancesMobiles == 2) {
    e.ImageMobilite = c.SeancesMobiles == 1 ? "CoursMobile12Encadrer" : "CoursCumulable12Encadrer";
    e.IndicationMobilite = Cle(c.SeancesMobiles == 1 ? "EcrFicheCoursSeancesMobiles" : "EcrFicheCoursSeancesCumulables");
    e.Placement += "    ";
  }
  const std::string effectif = TexteEffectifFiche();
  if (effectif != "-") e.Placement += " - " + effectif + " " + Cle("EcrFicheCoursEffectifEgal");
  if (TSites* sites = SitesInstance(); sites && sites->SitesUtilises() && c.Site != TSites::SiteIndefini()) {
    e.Placement += " -";
    e.SiteVisible = true;
    e.Site = c.Site;
    e.IndicationSite = Cle("EcrCreatSite") + " " + sites->NomSite(c.Site);
  }
  // The lookup may give a null pointer, which must not be assigned to a string; ImageEtat then
  // stays empty and its picture hidden.
  if (const char* image = ImageEtatCours(c.Etat)) e.ImageEtat = image;
  if (EtatPlace(c.Etat) && c.Place < PlaceIndefinie()) {
    // A place numbers the slots of the whole week, so the remainder by the slots per day is the
    // slot within the day; the minimum of 1 keeps that division valid. The end label uses the last
    // slot occupied. With 20 slots a day, place 45 and duration 4 run from slot 5 (45 % 20) to
    // slot 8 (48 % 20).
    const Integer parJour = std::max<Integer>(1, NombrePlacesParJour());
    const Integer place = Integer(c.Place);
    e.Periode = NomDuJour(ServicesSites.JourDePlace(place), false, true, false) + " " + Cle("SupConstDe") + " " +
                ServicesAffichage.LibelleDebutPlace(place % parJour) + " " + Cle("SupConstà1") + " " +
                ServicesAffichage.LibelleFinPlace((place + Integer(c.Duree) - 1) % parJour);
    const TypeDomaineHebdomadaire& communes = k.SemainesCours;
    e.IndicationPeriode =
        PeriodeStyle(communes, TMethodesDomaine::NombreSemaines(communes) == 1 ? "tiret dd mmm" : "duau dd mmm");
  } else {
    e.Periode = TexteHeure(Integer(2 * c.Duree));
    const bool une = TMethodesDomaine::NombreSemaines(k.SemainesCours) == 1;
    e.IndicationPeriode = Cle(une ? "EcrFicheCoursSemaineDu" : "EcrFicheCoursPeriodeDu") + " " +
                          PeriodeStyle(k.SemainesCours, "tiret dd mmm");
  }
}

// Moves the current course, so the caller must hold a guard. For a parent only the children's
// memos count, not its own, and a course that cannot be read counts as having none.
bool MemoVide(Cardinal cours) {
  if (!LireCours(cours)) return true;
  if (TableCours()->Genre != GC_Pere) return TableCours()->Memo == 0;
  for (Cardinal f : CoursFils())
    if (CopieCours(f).Memo != 0) return false;
  return true;
}

}  // namespace

Integer CompterCoursFicheCours(const DonneesFicheCours& k) {
  if (!TableCours()) return 0;
  // LireCours below changes the current course; the guard puts the caller's course back however
  // the function ends.
  TGardeCours garde;
  Integer n = 0;
  for (Cardinal cours : k.Cours) {
    if (!LireCours(cours)) continue;
    if (TableCours()->Genre != GC_Pere) {
      ++n;
      continue;
    }
    // The differing children are entries of k.Cours themselves, so counting them through their
    // parent as well would count them twice.
    if (TableCours()->DifferencesFamille & DF_DureesOuMatieres) continue;
    for (Cardinal f : CoursFils()) {
      const TypeCours fils = CopieCours(f);
      if (fils.Visible && fils.DansPeriode) ++n;
    }
  }
  return n;
}

TEnteteFicheCours EnteteFicheCours(const DonneesFicheCours& k) {
  TEnteteFicheCours e;
  // This early return leaves every picture name empty, the memo's included, so the view hides them
  // all.
  if (k.Cours.empty() || !TableCours()) {
    e.Titre = Cle("SupConstAucun1") + " " + Cle("SupConstCours");
    return e;
  }
  TGardeCours garde;
  const Integer n = CompterCoursFicheCours(k);
  // LireCours does double duty here: it tests that the course can be read and makes it the current
  // one, which EnteteUnCours relies on. If it fails, the card falls back to the title used for
  // several courses.
  if (k.Cours.size() == 1 && LireCours(k.Cours.front())) {
    EnteteUnCours(k, n, e);
  } else {
    e.Titre = std::to_string(n) + " " + Cle("SupConstCours");
    // The protected count is spelled out only when it is a proper part of the card: 2 of 5 is
    // written, while 5 of 5 leaves just the protection mark.
    if (k.CoursProteges != 0 && k.CoursProteges != Integer(k.Cours.size()))
      e.Titre += " - " + Cle("EcrFicheCoursDont") + " " + std::to_string(k.CoursProteges);
    e.Protection = k.CoursProteges != 0;
  }
  // Comes after the header is built because MemoVide moves the current course that EnteteUnCours
  // reads.
  const bool vides = std::all_of(k.Cours.begin(), k.Cours.end(), MemoVide);
  e.ImageMemo = vides ? "PostItVide" : "PostIt";
  return e;
}

// Writes Visible for every control but Actif for the two buttons alone; the enabled state of the
// pictures stays as the caller left it.
void ReglerVueFicheCours(const TEnteteFicheCours& e, const TDonneesVueFicheCours& d, TVueFicheCours& v) {
  v.IconeStatut.Visible = !e.ImageStatut.empty();
  v.IconeMobilite.Visible = !e.ImageMobilite.empty();
  v.IconeSite.Visible = e.SiteVisible && d.Sites;
  v.ImageEtatCours.Visible = !e.ImageEtat.empty();
  v.ImageProtection.Visible = e.Protection;
  v.BtnMemo.Visible = d.AvecCours;
  v.BtnMemo.Actif = !d.Remplacement;
  v.BtnEnvoyerMail.Visible = d.Mails;
  v.BtnEnvoyerMail.Actif = d.Mails && d.AlerteActivable && !d.Remplacement;
}

// --- geometry -------------------------------------------------------------------------------

Integer LargeurIndicateursFicheCours(bool blocDeplace, Integer indicateursMax) {
  if (!blocDeplace) return 30;
  // Five pictures give max(30, 54) + 2 = 56. Even with none the column grows from 30 to 32 when a
  // drag starts, so the client width has to be computed again.
  return std::max<Integer>(30, 10 * indicateursMax + 4) + 2;
}

namespace {
// Width of everything beside the name column, shared by the two functions below so that they
// agree. There are two separators, or three when the week column is shown. With the default
// measures this is 30 + 2 * 2 = 34, and 30 + 423 + 3 * 2 = 459 when enlarged.
Integer Colonnes(const TMesuresFicheCours& m) {
  const Integer agrandie = m.Agrandie ? 1 : 0;
  return m.LargeurIndicateurs + m.LargeurSemaines * agrandie + m.LargeurDerniere +
         (m.LargeurLigne + 1) * (agrandie + 2);
}
}  // namespace

Integer LargeurClientFicheCours(const TMesuresFicheCours& m) {
  const Integer d = m.LargeurNom + Colonnes(m);
  // The wider of the columns and the information label decides. With the default measures the
  // columns need 106 + 34 = 140, and 2 * 14 + 11 of margins makes 179. A label width of 150 needs
  // 171, which wins and makes 210.
  return std::max(d, m.LargeurLibelleInfo + 21) + 2 * (m.R + m.B) + 11;
}

Integer LargeurNomDansFicheCours(const TMesuresFicheCours& m, Integer largeurClient) {
  // Whatever width the label forced beyond the columns goes to the name: a client width of 210
  // gives 210 - 28 - 34 - 10 = 138 with the default measures.
  return largeurClient - 2 * (m.R + m.B) - Colonnes(m) - 10;
}

Integer HauteurMinimaleFicheCours(const std::array<Integer, 7>& lignes,
                                  const std::function<Integer(Integer, Integer)>& hauteurListe, Integer H,
                                  Integer hauteurPoignee, Integer hauteurFermer) {
  Integer h = 0;
  // Index 0 holds list 1, hence i + 1. Neighbouring lists share one pixel of border, so seven
  // lists of height 20 take 7 * 20 - 6 = 134. A list with more than two rows still asks only for
  // the height of two.
  for (Integer i = 0; i < 7; ++i) {
    h += hauteurListe(i + 1, lignes[size_t(i)] < 2 ? 1 : 2);
    if (i > 0) h -= 1;
  }
  return h + 1 + H + hauteurPoignee + hauteurFermer + 4;
}

TSize RedimensionnementFicheCours(TSize demande, Integer largeur, Integer hauteurMinimale) {
  return {largeur, std::max(demande.cy, hauteurMinimale)};
}

TRegionFicheCours RegionFicheCours(Integer largeur, Integer hauteur, Integer H, Integer R, Integer B,
                                   Integer largeurSemaines, bool agrandie, Integer topListe1, Integer topListe8) {
  const Integer a = agrandie ? 1 : 0;
  // When the card is not enlarged W equals largeur, so the polygon points that outline the week
  // strip on the right fall on one vertical and the strip has no area. The point order runs down
  // the left side, along the bottom and back up the right.
  const Integer W = largeur - largeurSemaines * a;
  const Integer T1 = topListe1 + topListe8 + H + 2;
  TRegionFicheCours r;
  r.Polygone = {TPoint(0, 0),
                TPoint(0, H - R),
                TPoint(B, H - R),
                TPoint(B, H),
                TPoint(R + B, H),
                TPoint(R + B, hauteur - R),
                TPoint(W - R - B, hauteur - R),
                TPoint(W - R - B, T1),
                TPoint(largeur - R - B, T1),
                TPoint(largeur - R - B, H - 1),
                TPoint(W - R - B, H - 1),
                TPoint(W - R - B, H),
                TPoint(W - B, H),
                TPoint(W - B, H - R),
                TPoint(W, H - R),
                TPoint(W, 0)};
  r.Rayon = R;
  // Each circle cuts a quarter disc out of the polygon where the wide header narrows to the body,
  // which gives the step a concave curve.
  r.Centre1 = TPoint(B, H);
  r.Centre2 = TPoint(W - B, H);
  // Covers the lower half of the second circle, so that the circle does not bite into the week
  // strip. When enlarged the strip starts at H - 1, hence the extra pixel given by a.
  r.HorsCercle2 = TRect(W - R - B, H - a, W + R - B, H + R + a);
  // The polygon stops R above the bottom; this rectangle fills the rest and brings the rounded
  // lower corners.
  r.Arrondi = TRect(R + B, hauteur - 2 * R, W - R - B, hauteur);
  return r;
}

Integer ZoneFicheCours(TPoint p, const TRect& poignee, Integer hauteur) {
  const bool dansPoignee = p.X >= poignee.Left && p.X < poignee.Right && p.Y >= poignee.Top && p.Y < poignee.Bottom;
  // Tested before the top border, so the bottom wins where both zones overlap in a very low
  // window. The distance counts on both sides of the edge.
  if (dansPoignee || std::abs(p.Y - hauteur) <= 7) return ZoneBordBas;
  if (p.Y <= 3) return ZoneBordHaut;
  return 0;
}

namespace {

// Whether two rectangles share some area (an empty one meets nothing).
bool SeRencontrent(const TRect& a, const TRect& b) {
  // The comparisons are strict, so rectangles that only touch do not meet. A card moved flush
  // against its anchor by EviterRectangleFicheCours therefore stays put when tested again.
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom && a.Width() > 0 &&
         a.Height() > 0 && b.Width() > 0 && b.Height() > 0;
}

}  // namespace

Integer EviterRectangleFicheCours(const TRect& fiche, const TRect& ancre, bool agrandie) {
  if (agrandie || !SeRencontrent(fiche, ancre)) return fiche.Left;
  // The result is not bounded: a card 500 wide beside an anchor at 400 goes to -100.
  // GarderGaucheSurMoniteur brings such a value back to the monitor's left edge.
  return ancre.Left - fiche.Width();
}

Integer GarderGaucheSurMoniteur(Integer gauche, const TRect& moniteur) { return std::max(gauche, moniteur.Left); }

TPoint PositionInitialeFicheCours(const TRect& principale, TSize fiche, const TRect& cadreDetail, const TRect& liste,
                                  const TRect& travail) {
  // The band of menus, tool bar and tabs is about 110 pixels high; the
  // card keeps a margin from the window's right edge.
  constexpr Integer HautZoneTravail = 120, MargeDroite = 30, Ecart = 4;
  const Integer haut = cadreDetail.Height() > 0 ? cadreDetail.Top : principale.Top + HautZoneTravail;
  // A place is free only if the whole card lies in the work area and meets neither the list nor
  // the detail frame.
  auto libre = [&](Integer gauche) {
    const TRect r(gauche, haut, gauche + fiche.cx, haut + fiche.cy);
    return r.Left >= travail.Left && r.Right <= travail.Right && r.Top >= travail.Top && r.Bottom <= travail.Bottom &&
           !SeRencontrent(r, liste) && !SeRencontrent(r, cadreDetail);
  };
  // An unknown work area skips this search. With the main window ending at 1000 and a card 300
  // wide, the first try spans 1004 to 1304 and is taken if the work area reaches that far and
  // nothing is in the way.
  if (travail.Width() > 0 && travail.Height() > 0)
    for (const Integer gauche : {principale.Right + Ecart, principale.Left - Ecart - fiche.cx})
      if (libre(gauche)) return TPoint(gauche, haut);
  TPoint p(principale.Right - fiche.cx - MargeDroite, principale.Top + HautZoneTravail);
  const TRect bornes(p.X, p.Y, p.X + fiche.cx, p.Y + fiche.cy);
  const Integer gauche = EviterRectangleFicheCours(bornes, cadreDetail, false);
  if (gauche != p.X) {
    // Over the list, at the foot of the frame: the list's first rows, where
    // the row just chosen usually is, stay in view.
    p.X = gauche;
    // The maximum keeps a card taller than the frame from rising into the menu band.
    p.Y = std::max(p.Y, cadreDetail.Bottom - fiche.cy);
  }
  return p;
}

TPoint GarderFicheSurEcran(const TRect& fiche, const TRect& travail) {
  // The right and bottom limits are applied first and the left and top last, so the latter
  // prevail. A card 1200 wide in an area from 0 to 1000 becomes -200 here, then 0.
  Integer gauche = std::min(fiche.Left, travail.Right - fiche.Width());
  Integer haut = std::min(fiche.Top, travail.Bottom - fiche.Height());
  return TPoint(std::max(gauche, travail.Left), std::max(haut, travail.Top));
}

// --- indicators -----------------------------------------------------------------------------

namespace {

constexpr Cardinal Cause(Integer c) { return Cardinal(1) << c; }

bool DiplomeTDOption(Byte genre) { return genre == GenreClasse || genre == GenrePartieTD || genre == GenrePartieOption; }

}  // namespace

std::vector<TIndicateurFicheCours> IndicateursRessource(const TLigneIndicateurs& r) {
  std::vector<TIndicateurFicheCours> v;
  // The number of courses takes the place of the room group picture; a row never carries both.
  if (r.PlusieursCours) {
    v.push_back({"", "", std::to_string(r.NombreCours)});
  } else if (r.Liste == 7 && r.SalleMultiple) {
    v.push_back({"GroupeSalle", "EcrFicheCoursHintGroupeSalle",
                 TraduireCleFormat("EcrFicheCoursHintGroupeSalle", {r.NomRessource})});
  }
  if (!r.BlocDeplace) return v;
  const Cardinal c = r.Causes;
  // The course row has its own cause bits, 7 and 9, where resource rows use 8 and 10. In both
  // cases unavailability hides the wish.
  if (r.Liste == 1) {
    if (c & Cause(7))
      v.push_back({"DiagFicheCoursIndispo", "EcrFicheCoursHintIndispoCours", Cle("EcrFicheCoursHintIndispoCours")});
    else if (c & Cause(9))
      v.push_back({"DiagFicheCoursVoeu", "EcrFicheCoursHintVoeuCours", Cle("EcrFicheCoursHintVoeuCours")});
    if (r.ValeurPlace == 0 && r.JoursFeries)
      v.push_back({"JoursFeries", "EcrFicheCoursHintJoursFeries", Cle("EcrFicheCoursHintJoursFeries")});
    return v;
  }
  const bool dto = DiplomeTDOption(r.GenreRessource);
  // The suffixed key is stored in the indicator as well as translated, so key and text stay in
  // step for classes and their parts.
  auto ajouter = [&](const char* image, const std::string& cle) {
    const std::string k = dto ? cle + "DiplomeTDOpt" : cle;
    v.push_back({image, k, TraduireCleFormat(k, {r.NomRessource})});
  };
  if (c & Cause(8))
    ajouter("DiagFicheCoursIndispo", "EcrFicheCoursHintIndispoRessource");
  else if (c & Cause(10))
    ajouter("DiagFicheCoursVoeu", "EcrFicheCoursHintVoeuRessource");
  // A place with a non-zero value shows only the unavailability or wish above; the blocking causes
  // below belong to places of value zero.
  if (r.ValeurPlace != 0) return v;
  // The red lock masks the green one, while the causes further down add up. Bits 2, 3 and 6
  // together give the red lock followed by the intercourse picture, in the order of these lines.
  if (c & Cause(2))
    ajouter("VerrouRougePetit", "EcrFicheCoursHintRessourceVerrouilleeRougeInfo");
  else if (c & Cause(3))
    ajouter("VerrouVertPetit", "EcrFicheCoursHintRessourceVerrouilleeRougeInfo");
  if (c & Cause(4)) ajouter("PointRougeEnRelief", "EcrFicheCoursHintRessourceProtegeeRougeInfo");
  // The mask covers bits 19 to 23, so any of those five causes, alone or together, gives a single
  // site picture.
  if (c & 0xF80000u) ajouter("IncompatibiliteSite", "EcrFicheCoursHintIncompatibiliteSite");
  if (c & Cause(6)) ajouter("Intercours", "EcrFicheCoursHintIntercours");
  if (c & Cause(14)) ajouter("PauseDejeuner", "EcrFicheCoursHintPauseDejeuner");
  if (c & Cause(16)) ajouter("MaximumHoraireRessourceJour", "EcrFicheCoursHintMHRessourceJour");
  if (c & Cause(17)) ajouter("MaximumHoraireRessourceHebdo", "EcrFicheCoursHintMHRessourceSemaine");
  if (c & Cause(11)) ajouter("IncompatibiliteMatiere", "EcrFicheCoursHintIncompatibiliteMatiere");
  if (c & Cause(12)) ajouter("MaximumHoraireMatiereJour", "EcrFicheCoursHintMHMatiereJour");
  if (c & Cause(13)) ajouter("MaximumHoraireMatiereHebdo", "EcrFicheCoursHintMHMatiereSemaine");
  return v;
}

std::string CleIndicationRessource(Cardinal c, Byte genre) {
  const bool dto = DiplomeTDOption(genre);
  // The masks are cause bits: 12 is causes 2 and 3, 16 is cause 4, and the 2 tested last is cause
  // 1. The combined case must come first or a single test would hide it: 20 (4 + 16) is both
  // locked and protected. The keys are written out because their endings differ, "DiplomeTDOpt"
  // for some and "DiplomeTDOption" for others.
  const bool verrou = (c & 12u) != 0, protege = (c & 16u) != 0;
  if (verrou && protege)
    return dto ? "EcrFicheCoursHintRessourceVerrouilleeProtegeeRougeInfoDiplomeTDOption"
               : "EcrFicheCoursHintRessourceVerrouilleeProtegeeRougeInfo";
  if (protege)
    return dto ? "EcrFicheCoursHintRessourceProtegeeRougeInfoDiplomeTDOpt" : "EcrFicheCoursHintRessourceProtegeeRougeInfo";
  if (verrou)
    return dto ? "EcrFicheCoursHintRessourceVerrouilleeRougeInfoDiplomeTDOpt"
               : "EcrFicheCoursHintRessourceVerrouilleeRougeInfo";
  if (c & 2u) return dto ? "EcrFicheCoursHintOccupationRessourceDiplomeTDOption" : "EcrFicheCoursHintOccupationRessource";
  return "";
}

TApparenceNomFicheCours ApparenceNomFicheCours(const TNomLigneFicheCours& n) {
  TApparenceNomFicheCours a;
  const bool ressource = n.Liste >= 2 && n.Liste <= 7;
  a.Italique = !n.Affichee;
  a.MarqueCapacite = n.Liste == 7 && n.CapaciteDepassee;
  a.MarqueSite = n.Liste == 7 && n.SiteSansCours;
  a.Fleche = ressource && n.Entrante;
  a.PointRouge = ressource && n.Inaccessible;
  if (n.BlocDeplace) {
    if (n.ValeurPlace != 0) {
      if (n.HorsSemainesPlace) a.Couleur = clSilver;
    } else if (ressource && n.Bloquee) {
      a.Couleur = clRed;
    }
  }
  // Set last on purpose of precedence: an entry outside the card's weeks is silver even if the
  // place blocks it and red was chosen above.
  if (n.HorsSemaines) a.Couleur = clSilver;
  return a;
}

TypeDomaineHebdomadaire SemainesCapaciteDepassee() {
  TypeDomaineHebdomadaire depassees;
  if (!TableCours()) return depassees;
  Integer effectifs[52] = {};
  // The call fills depassees through its argument; the headcounts per week are required by it but
  // dropped here.
  EffectifsParSemaineCours(TypeDomaineHebdomadaire::Intervalle(1, 52), 0, depassees, effectifs);
  return depassees;
}

// --- editing and removing rows ---------------------------------------------------------------

bool EditionLigneFicheCoursPermise(const TEditionLigneFicheCours& e) {
  if (e.Liste < 1 || e.Liste > 7) return false;
  // Outside the course displays, only the weekly planning allows an edit, and only one that was
  // explicitly requested.
  if (!e.AffichageCours && !(e.PlanningHebdomadaire && e.EditionDemandee)) return false;
  // Without the right to modify courses a room row stays editable, unless the course is protected
  // and the right over rooms of protected courses is missing. SuppressionLigneFicheCours applies
  // the same rule, so the two must change together.
  if (!e.DroitModifierCours && (!e.Salle || (e.CoursProtege && !e.DroitSallesCoursProteges))) return false;
  if (e.Liste == 1 && e.Consultation) return false;
  return e.SemainesModifiables;
}

TSuppressionLigneFicheCours SuppressionLigneFicheCours(Integer liste, Integer ligne, bool consultation,
                                                       bool droitModifierCours, bool salle, bool coursProtege,
                                                       bool droitSallesCoursProteges) {
  using S = TSuppressionLigneFicheCours;
  // Consultation is tested before the rights, so a removal there is dropped silently instead of
  // raising the refusal message.
  if (consultation || liste < 2 || liste > 7) return S::Ignorer;
  if (!droitModifierCours && (!salle || (coursProtege && !droitSallesCoursProteges))) return S::Refuser;
  // The heading's own row holds no resource.
  return ligne >= 1 ? S::Retirer : S::Ignorer;
}

Integer PositionLigneFicheCours(Integer liste, Integer ligne, const Integer (&rubriques)[7]) {
  Integer p = ligne + 1;
  // Adds the rows of the lists before this one, headings included; positions start at 1. With
  // counts 2, 3 and so on, row 1 of list 3 is at 2 + 2 + 3 = 7. The bound of 7 keeps the index
  // inside the array for a larger list number.
  for (Integer i = 0; i + 1 < liste && i < 7; ++i) p += rubriques[i];
  return p;
}

TColor CouleurFantomeFicheCours(const TFantomeFicheCours& f) {
  // These colours hold blue in the high byte and red in the low one, so 255 is red.
  constexpr TColor Bleu = TColor(0x800000), Vert = TColor(0x8000), Rouge = TColor(255);
  if (f.SurListe) return Bleu;
  // A displayed zoomed grid decides alone; the weekly planning's flags are not looked at then.
  if (f.GrilleZoomAffichee) return f.SurGrilleZoom ? Vert : (f.Consultation ? Bleu : Rouge);
  if (f.PlanningHebdomadaireAffiche) return f.SurPlanningHebdomadaire ? Vert : (f.Consultation ? Bleu : Rouge);
  return Rouge;
}

// --- the selected rows ----------------------------------------------------------------------

std::array<Integer, 52> CompteurSemainesSelection(const std::vector<const EntreeFicheCours*>& entrees, bool unCours) {
  std::array<Integer, 52> compteur{};
  if (!unCours) return compteur;
  for (const EntreeFicheCours* e : entrees)
    if (e)
      for (Integer w = 1; w <= 52; ++w)
        if (e->Semaines.Contient(w)) ++compteur[std::size_t(w - 1)];
  return compteur;
}

std::string TexteCompteurSemaine(Integer valeur, bool dansFiche) {
  if (!dansFiche) return "";
  // Zero is written as "0", which sets a week of the card that no selected row holds apart from a
  // blank week outside the card.
  return valeur > 99 ? "+" : std::to_string(valeur);
}

TLigneRessourceFiche LigneRessourceSelectionFiche(const std::vector<TEntreeSelectionFiche>& selection,
                                                  const std::string& libelleGenre, std::size_t nombreCours,
                                                  const TypeDomaineHebdomadaire& reliefCours,
                                                  const TypeDomaineHebdomadaire& semainesCours) {
  TLigneRessourceFiche l;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  if (selection.empty()) {
    l.Relief = annee;
    l.Libelle = Cle("SupConstRessource...4");
    return l;
  }
  l.Relief = reliefCours;
  std::vector<const EntreeFicheCours*> entrees;
  for (const TEntreeSelectionFiche& s : selection) {
    // A row without an entry adds no weeks or name but still counts in selection.size(): it
    // appears in the caption's number and prevents the single-row case.
    if (!s.Entree) continue;
    entrees.push_back(s.Entree);
    l.Domaine += s.Entree->Semaines;
    if (selection.size() == 1) l.Particulieres = s.Entree->SemainesPartielles;
    if (l.Libelle.empty()) l.Libelle = s.Nom;
  }
  // No selected row gave a name, so the row takes the caption and relief of an empty selection,
  // whatever their number.
  if (l.Libelle.empty()) {
    l.Libelle = Cle("SupConstRessource...4");
    l.Relief = annee;
  } else if (selection.size() > 1) {
    l.Libelle = libelleGenre + " (" + std::to_string(selection.size()) + ")";
    l.Relief = {};
    if (nombreCours > 1) {
      l.Particulieres = l.Domaine;
    } else if (nombreCours == 1) {
      // Rows holding weeks 1 to 10 and 5 to 12 show "2" in week 7 and "1" in week 11, provided the
      // card holds those weeks. The texts are pushed for all 52 weeks so that their index stays w
      // - 1.
      const std::array<Integer, 52> compteur = CompteurSemainesSelection(entrees, true);
      for (Integer w = 1; w <= 52; ++w)
        l.TextesSemaines.push_back(TexteCompteurSemaine(compteur[std::size_t(w - 1)], semainesCours.Contient(w)));
    }
  }
  return l;
}

TEditeurLigneFiche EditeurLigneFiche(const DonneesFicheCours& fiche, const EntreeFicheCours* entree,
                                     const TypeDomaineHebdomadaire& modifiables,
                                     const TypeDomaineHebdomadaire& verrouillees) {
  TEditeurLigneFiche e;
  if (entree) {
    e.Couleur = TColor(0x85FAFC);
    e.Domaine = entree->Semaines;
    e.Particulieres = entree->SemainesPartielles;
    // A resource can only be given weeks the card has, actual or potential. With course weeks 1 to
    // 10, potential weeks 11 to 20, weeks 5 to 52 modifiable and week 8 locked, the result is 5 to
    // 7 and 9 to 20.
    e.Relief = ((fiche.SemainesCours + fiche.SemainesPotentielles) * modifiables) - verrouillees;
    e.Mode = 4;
    return e;
  }
  const bool propres = fiche.Resume.CoursAvecSemaines != 0;
  e.Couleur = TColor(propres ? 0x90FB90 : 0xFFB793);
  e.Mode = propres ? 3 : 2;
  if (propres) {
    e.Domaine = fiche.SemainesCours;
    // The intersection keeps particular weeks within the weeks displayed.
    e.Particulieres = fiche.SemainesCoursPartielles * fiche.SemainesCours;
  } else {
    e.Domaine = fiche.SemainesPotentielles;
    e.Particulieres = fiche.SemainesPotentiellesPartielles * fiche.SemainesPotentielles;
  }
  // Unlike a resource, the course row is not limited to the card's present weeks, so new ones can
  // be added.
  e.Relief = modifiables - verrouillees;
  return e;
}

Integer LigneSemainesDuMode(Integer mode) {
  // Any mode other than 2 and 4 is treated as the course weeks, the editor's default mode 3
  // included.
  return mode == 4 ? LS_Ressource : mode == 2 ? LS_SemainesPotentielles : LS_Semaines;
}

bool CoursSansSiteDansFiche(const DonneesFicheCours& fiche) {
  // The course services keep a current course of their own, which the loop moves. The loop is left
  // with break so that the restoring line below always runs; 0 means there was none to restore. A
  // course that cannot be reached is passed over.
  const Cardinal avant = ServicesSites.CoursCourant();
  bool sans = false;
  for (Cardinal c : fiche.Cours)
    if (ServicesSites.AllerCours(c) && ServicesSites.SiteDuCours() == 0) {
      sans = true;
      break;
    }
  if (avant != 0) ServicesSites.AllerCours(avant);
  return sans;
}

