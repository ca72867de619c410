/*
 * Lets the user pick teachers, groups, rooms or a subject for a course card, and resources for a
 * planning, and returns the chosen numbers. Both resource pickers reuse the shared selection
 * window: they hide it, fill it for the kind, replace its columns according to a plan, show it and
 * read the selected lines back. The columns are closures that look their line up again at each
 * paint. Drawing reads the shared resource table, so each read saves and restores that table's
 * position. InstallerChoixRessourcesCours connects the course pickers to the editing services.
 */
#include "screens/courses/EcrChoixRessourcesCours.h"

#include <algorithm>

#include "data/courses/SupCours.h"
#include "data/courses/SupEdite.h"
#include "data/courses/SupEditeFiche.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupControleCFA.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/Sites.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/SupRessource.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrSelec.h"
#include "viewmodel/courses/SupDialoguesCours.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/curricula/SubdivisionClasses.h"
#include "viewmodel/courses/SupSelection.h"
#include "viewmodel/lists/EditionCellulesCours.h"

namespace {

// Indexed directly by the resource kind, so the order must follow the kind numbers 0 to 5;
// CleTitreChoixRessources checks the range.
constexpr const char* TitresParGenre[6] = {"SupConstEnseignants1", "SupConstRegroupements1", "SupConstDiplomes2",
                                           "SupConstTd2",          "SupConstOptions1",       "SupConstSalles1"};

// Gives 0 for a resource that is not a room, cannot be read, or when there is no table. The
// callers test for fewer than 2, so these cases fall together with a room that exists once.
Integer OccurrencesSalle(Cardinal salle) {
  if (!Ressources()) return 0;
  // XiLire loads the record into the shared table object, whose fields are then read directly. The
  // position is pushed first and popped after, so that a caller in the middle of its own read gets
  // its record back.
  XiEmpilerPosition(Ressources());
  const Integer n =
      XiLire(Ressources(), salle) && Ressources()->Genre == GenreSalle ? Integer(Ressources()->Occurrences()) : 0;
  XiDepilerPosition(Ressources());
  return n;
}

// Bit i of the number switches on entry i of the array: 5 has bits 0 and 2 set and gives
// goFixedVertLine and goVertLine. Higher bits are ignored.
TListOptions OptionsGrilleChoix(Integer options) {
  TListOptions o;
  const TListOption bits[4] = {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine};
  for (Integer i = 0; i < 4; ++i)
    if (options & (1 << i)) o.Include(bits[i]);
  return o;
}

bool CompteursCFAActifs() { return ParametresBase() && ParametresBase()->CFA(); }

}  // namespace

// A volume heading can switch in all cases. An occupation heading can do so just without the
// apprentice-centre counters, because with them it shows a yearly total that has no period form.
bool BasculeEnteteChoix(TypeEnteteChoix entete) {
  return entete == EC_Volume || (entete == EC_OccupationRessource && !CompteursCFAActifs());
}

// Reads the current mode at each call, so a heading that calls it while painting follows a switch
// without being rebuilt. Headings that carry no mode give an empty text.
std::string TexteEnteteChoix(TypeEnteteChoix entete) {
  if (entete == EC_Volume)
    return TraduireCle(VolumesAnnuelsSelection() ? "EcrLibreVolumeHoraireAnnuel" : "EcrLibreVolumeHorairePeriode");
  if (entete != EC_OccupationRessource) return "";
  if (CompteursCFAActifs()) return TraduireCle("EcrLibreT1Annuel");
  return TraduireCle(OccupationAnnuelleSelection() ? "EcrLibreOccupationAnnuelle" : "EcrLibreOccupationPeriode");
}

// Returns true when a setting was really changed, which is what the button uses to decide on a
// repaint. Without user settings, or for a heading with no mode, nothing is touched.
bool BasculerModeEnteteChoix(TypeEnteteChoix entete) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  if (!p || !BasculeEnteteChoix(entete)) return false;
  if (entete == EC_Volume)
    p->ModifierModeCalculVolumeHoraire(VolumesAnnuelsSelection() ? 0 : 1);
  else
    p->ModifierOccupationAnnuelle(!OccupationAnnuelleSelection());
  return true;
}

namespace {

// A name cell: a part's square in its partition's colour, then the text.
void DessinerNomLigne(TCanvas* c, TRect r, const TNomLigneChoix& nom, bool selectionnee) {
  TFontStyles style;
  if (nom.Gras) style.Include(fsBold);
  if (nom.Italique) style.Include(fsItalic);
  c->Font()->SetStyle(style);
  // The cases that name no colour leave the font as the list set it. A part is blue normally but
  // white on a selected row, where blue would be hard to read.
  switch (nom.Couleur) {
    case TNomLigneChoix::Rouge: c->Font()->SetColor(clRed); break;
    case TNomLigneChoix::Grisee: c->Font()->SetColor(clGray); break;
    case TNomLigneChoix::Partie: c->Font()->SetColor(selectionnee ? clWhite : clBlue); break;
    default: break;
  }
  std::string texte = nom.Texte;
  if (nom.EstPartie) {
    r.Left += 24 + 5;
    texte = " " + nom.Code + " " + nom.Texte;
  }
  // Keeps the full right edge before r gives up 38 pixels to the owner's mark. The dot is drawn
  // from 36 to 28 pixels before that edge and the initials start 26 before it, so a long name
  // cannot run beneath them.
  const TRect cellule = r;
  if (nom.AvecProprietaire) r.Right -= 38;
  DessinerTexteCellule(c, r, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, texte, 2);
  if (nom.AvecProprietaire) {
    const Integer milieu = (cellule.Top + cellule.Bottom) / 2;
    // Brush colour and font size are put back after the mark, as the canvas is the list's own and
    // goes on being used for other cells.
    const TColor fond = c->Brush()->Color();
    c->Brush()->SetColor(nom.SalleModifiable ? clLime : clRed);
    c->Ellipse(cellule.Right - 36, milieu - 4, cellule.Right - 28, milieu + 4);
    c->Brush()->SetColor(fond);
    const Integer taille = c->Font()->Size();
    c->Font()->SetSize(8);
    c->Font()->SetStyle(TFontStyles{});
    c->Font()->SetColor(clBlack);
    TRect initiales = cellule;
    initiales.Left = cellule.Right - 26;
    DessinerTexteCellule(c, initiales, 0, DT_LEFT | DT_VCENTER | DT_SINGLELINE, nom.Proprietaire, 2);
    c->Font()->SetSize(taille);
  }
  if (nom.CapaciteInsuffisante) {
    c->Font()->SetColor(clRed);
    // The sign goes just after the name: 3 pixels is the margin the name was drawn with, then its
    // measured width and a gap of 2.
    const Integer x = r.Left + 3 + c->TextWidth(texte) + 2;
    c->TextOut(x, r.Top + (r.Height() - c->TextHeight("<")) / 2, "<");
  }
  c->Font()->SetStyle(TFontStyles{});
}

}  // namespace

// Turns a line of the selection table into what the name cell shows, without drawing. Headings and
// option groups are settled from the line alone; a resource needs its record, and one that cannot
// be read gives an empty name.
TNomLigneChoix NomLigneChoixRessources(const TypeLigneSelection& ligne, Byte genre) {
  TNomLigneChoix n;
  if (ligne.Rubrique) {
    // The key packs the heading number above a block of BlocCleSelection values, so the integer
    // division recovers it.
    n.Texte = TexteRubriqueSelection(Integer(ligne.Cle / BlocCleSelection));
    return n;
  }
  if (ligne.LignePartition) {
    // An option group.
    n.Gras = n.Italique = true;
    const std::string nom = NomPartitionAffiche(ligne.Element).substr(0, 34);
    n.Texte = "    " + (nom.empty() ? TraduireCle("SupConstOptions_...5") : nom);
    return n;
  }
  if (!Ressources()) return n;
  // The calls below that take no resource, such as NomCompletProfesseur, NomGroupeDeSalle and
  // RessourceInaccessible, work on the record loaded here. They must therefore stay between the
  // push and the pop; the earlier returns all happen before the push.
  XiEmpilerPosition(Ressources());
  if (XiLire(Ressources(), ligne.Element)) {
    const TFicheRessource& r = *Ressources();
    const std::string nom = LireChaineCourte(r.Nom, 30);
    if (nom.empty()) {
      // The kind's nameless placeholder.
      n.Texte = TraduireCle(genre == GenrePartieOption || genre == GenreSalle ? "SupConstAucune1" : "SupConstAucun1");
    } else if (r.Genre == GenrePartieTD || r.Genre == GenrePartieOption) {
      n.EstPartie = true;
      n.Gras = n.Italique = true;
      n.Couleur = TNomLigneChoix::Partie;
      n.Code = LireChaineCourte(r.Code, 16);
      n.Texte = nom;
    } else if (r.Genre == GenreProfesseur) {
      n.Texte = NomCompletProfesseur(false, true);
    } else {
      n.Texte = nom;
      if (r.Genre == GenreSalle) {
        // A room that exists once and has a room group is set in bold italics, like the option
        // groups and parts.
        if (r.Occurrences() == 1 && !NomGroupeDeSalle().empty()) n.Gras = n.Italique = true;
        if (!ligne.Selectionnable) n.Couleur = TNomLigneChoix::Grisee;
        // A negative capacity on the line marks a room that is too small; DessinerNomLigne then
        // adds the red sign after its name.
        n.CapaciteInsuffisante = ligne.Capacite < 0;
        if (r.Protection() != 0) {
          n.AvecProprietaire = true;
          n.Proprietaire = LireChaineCourte(r.Proprietaire, 3);
          n.SalleModifiable = !RessourceInaccessible();
        }
      } else if (r.Genre == GenreGroupe && NombreMembresDuGroupe(ligne.Element) == 0) {
        n.Couleur = TNomLigneChoix::Rouge;
      }
    }
  }
  XiDepilerPosition(Ressources());
  return n;
}

namespace {

// Copies the record into a local variable instead of reading through the shared table. Number 0, a
// missing table and an unknown subject all give an empty name, which callers treat as no subject.
std::string NomMatiereNumero(Cardinal matiere) {
  TFicheMatiere m{};
  return matiere != 0 && TableMatieres() && XiCopierFiche(TableMatieres(), matiere, &m) ? LireChaineCourte(m.Nom, 30)
                                                                                          : std::string();
}

// Without user settings the whole range of weeks 1 to 52 counts as worked.
TypeDomaineHebdomadaire SemainesTravailUtilisateur() {
  return ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().DomaineTravail
                                 : TypeDomaineHebdomadaire::Intervalle(1, 52);
}

Integer MinutesParSemaine(const TypeCours& c) {
  // Durations are held in places, not minutes: with 4 places an hour, 6 places make 6 * 60 / 4 =
  // 90 minutes. The lower bound of 1 avoids a division by zero.
  const Integer placesParHeure = std::max<Integer>(1, NombrePlacesParHeure());
  return Integer(c.Duree) * 60 / placesParHeure;
}

// The subject of the card in use (none with several): its subject entries
// less the heading's own empty one, which comes first.
Cardinal MatiereFicheUsage() {
  const DonneesFicheCours* fiche = FicheDeUsage(UsageListesFiche());
  if (!fiche) return 0;
  Cardinal matiere = 0;
  for (const auto& e : fiche->Entrees)
    if (e && e->Rubrique == RF_Matiere && e->Ressource != 0) {
      // Two different subjects make the answer ambiguous and give 0, while a repeated one is
      // accepted: entries 0, 12, 12 give 12, and entries 0, 12, 15 give 0.
      if (matiere != 0 && e->Ressource != matiere) return 0;
      matiere = e->Ressource;
    }
  return matiere;
}

}  // namespace

// Adds up the minutes of the resource's courses in a subject, over the year or the user's working
// weeks. Subjects are compared by name, so courses under two numbers with the same name are summed
// together. An unnamed subject or an unreadable resource gives 0.
Integer MinutesMatiereRessource(Cardinal ressource, Cardinal matiere, bool annuel) {
  const std::string nom = NomMatiereNumero(matiere);
  if (nom.empty() || !TableCours()) return 0;
  const TypeDomaineHebdomadaire travail = SemainesTravailUtilisateur();
  if (!annuel && travail.EstVide()) return 0;
  Integer minutes = 0;
  // The guards are set up before LireRessourceCours and the walk move the shared tables; being
  // local objects, they act on every way out, including the early return below.
  TGardeCours garde;
  TGardeRessourceCours gardeRessource;
  if (!LireRessourceCours(ressource)) return 0;
  ParcourirCoursDeRessource(
      [&] {
        const TypeCours& c = *TableCours();
        // Returning false both for skipped and for counted courses keeps the walk going to the
        // end; the total is gathered in minutes, not through the result.
        if (c.Genre == GC_Pere || NomMatiereNumero(c.Matiere) != nom) return false;
        TypeDomaineHebdomadaire semaines = c.Semaines;
        // In period mode a placed course counts for its weeks within the working weeks, and an
        // unplaced one for all of its weeks. A placed 90-minute course in weeks 1 to 10, with
        // working weeks 5 to 20, gives 6 * 90 = 540 minutes; over the year it gives 900.
        if (EtatPlace(c.Etat) && !annuel) semaines = semaines * travail;
        minutes += MinutesParSemaine(c) * TMethodesDomaine::NombreSemaines(semaines);
        return false;
      },
      false, false, false, annuel ? TypeDomaineHebdomadaire::Intervalle(1, 52) : travail);
  return minutes;
}

// The hours that the single course of the card would add. The record is copied, so painting does
// not move the course table; a missing table or an unknown course gives 0.
Integer MinutesCoursSurSemainesModifiables(Cardinal cours) {
  TypeCours c{};
  if (!TableCours() || !XiCopierFiche(TableCours(), cours, &c)) return 0;
  const TypeDomaineHebdomadaire modifiables = ParametresTraitement() ? ParametresTraitement()->DomaineModifiable(true)
                                                                     : TypeDomaineHebdomadaire::Intervalle(1, 52);
  // A placed course has fixed weeks; an unplaced one is measured by the weeks it may still take.
  // For 120 minutes with potential weeks 1 to 12 and modifiable weeks 10 to 52, three weeks
  // remain, or 360 minutes.
  const TypeDomaineHebdomadaire semaines = EtatPlace(c.Etat) ? c.Semaines : c.SemainesPotentielles;
  return MinutesParSemaine(c) * TMethodesDomaine::NombreSemaines(semaines * modifiables);
}

// A kind above 5 has no title and gives an empty key instead of reading past the table.
std::string CleTitreChoixRessources(Byte genre) { return genre < 6 ? TitresParGenre[genre] : ""; }

Integer OccurrencesDisponibles(Cardinal salle) {
  const Integer occurrences = OccurrencesSalle(salle);
  DonneesFicheCours* fiche = FicheDeUsage(UsageListesFiche());
  // Sharing makes sense just for a room with several occurrences and with a card in use. The 0
  // returned otherwise makes the editor refuse the entry.
  if (occurrences <= 1 || !fiche) return 0;
  const bool avecCours = !fiche->Cours.empty() && TableCours();
  const TypeDomaineHebdomadaire modifiables = ParametresTraitement()
                                                  ? ParametresTraitement()->DomaineModifiable(true)
                                                  : TypeDomaineHebdomadaire::Intervalle(1, 52);
  // The weeks in which n more occurrences are still free, over the card's
  // courses: besides those the course holds, those the other courses placed
  // at its places hold in the same weeks.
  auto libres = [&](Integer n) {
    // The result is the union over the card's courses: a week is included as soon as one of them
    // has n occurrences free in it. An unreadable room gives no week, and a course with no
    // modifiable week adds nothing.
    TypeDomaineHebdomadaire semaines;
    TGardeCours garde;
    TGardeRessourceCours gardeRessource;
    if (!LireRessourceCours(salle)) return semaines;
    for (Cardinal c : fiche->Cours) {
      if (!LireCours(c)) continue;
      const TypeDomaineHebdomadaire concernees = TableCours()->Semaines * modifiables;
      if (!concernees.EstVide()) semaines += SemainesLibresRessourceCours(false, concernees, n);
    }
    return semaines;
  };
  // Counts the room's entries in one week at a time, by way of a domain holding that week alone.
  auto utilisees = [&](Integer s) {
    TypeDomaineHebdomadaire semaine;
    semaine.Inclure(s);
    return NombreEntreesSalleDansSemaines(salle, semaine);
  };
  // Both closures hold references to locals of this function, so they are valid during this call
  // and must not be stored.
  return OccurrencesDisponiblesSalle(occurrences, avecCours, libres, utilisees);
}

namespace {

// The name column of the pick lists, the same for every kind and list.
TDessinColonne DessinNomChoix(TFicheSelection* f, Byte genre) {
  // The closure is kept by the list after this function returns, hence the captures by value. The
  // displayed row is first converted to a data position and then to a table line. The cell is
  // cleared before the null test, so a row without a line is painted blank instead of keeping old
  // pixels.
  return [f, genre](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState etat, TRect& r) {
    const TypeLigneSelection* ligne = f->LigneTable(liste->LigneDonnee(row));
    TCanvas* c = liste->Canvas();
    c->FillRect(r);
    if (!ligne) return;
    DessinerNomLigne(c, r, NomLigneChoixRessources(*ligne, genre), etat.Contains(gdSelected));
  };
}

// A room's capacity (or its occurrences), right-aligned.
TDessinColonne DessinCapaciteChoix(TFicheSelection* f, bool creation) {
  return [f, creation](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
    const TypeLigneSelection* ligne = f->LigneTable(liste->LigneDonnee(row));
    TCanvas* c = liste->Canvas();
    c->FillRect(r);
    if (!ligne || ligne->Rubrique || ligne->LignePartition || ligne->Element == 0 || !Ressources()) return;
    Integer capacite = 0;
    // The position is restored before the text is built, since OccurrencesSalle does its own push,
    // read and pop on the same table.
    XiEmpilerPosition(Ressources());
    if (XiLire(Ressources(), ligne->Element)) capacite = EffectifRessource();
    XiDepilerPosition(Ressources());
    DessinerTexteCellule(c, r, 5, DT_RIGHT | DT_VCENTER | DT_SINGLELINE,
                         TexteCapaciteChoix(OccurrencesSalle(ligne->Element), capacite, creation), 2);
  };
}

// A room's own site, in red when it is none or not the course's.
TDessinColonne DessinSiteChoix(TFicheSelection* f) {
  return [f](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
    const TypeLigneSelection* ligne = f->LigneTable(liste->LigneDonnee(row));
    TCanvas* c = liste->Canvas();
    c->FillRect(r);
    if (!ligne || ligne->Rubrique || ligne->Element == 0 || !SitesInstance()) return;
    const Cardinal s = SitePropreDeSalle(ligne->Element);
    // Red covers two cases: the room has no site of its own, or the line was marked as being on a
    // site that does not suit the course.
    if (s == 0 || ligne->SiteIncompatible) c->Font()->SetColor(clRed);
    SitesInstance()->DessinerCelluleSite(c, r.Left, r.Top, r.Right, r.Bottom, s != 0 ? NomDeSite(s) : "", s != 0, s,
                                         true);
  };
}

// A resource's occupation, right-aligned.
TDessinColonne DessinOccupationChoix(TFicheSelection* f) {
  return [f](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
    const TypeLigneSelection* ligne = f->LigneTable(liste->LigneDonnee(row));
    TCanvas* c = liste->Canvas();
    c->FillRect(r);
    if (!ligne || ligne->Rubrique || ligne->Element == 0 || !Ressources()) return;
    std::string texte;
    XiEmpilerPosition(Ressources());
    // TexteOccupation takes no resource and describes the one just read, so it has to be called
    // before the position is popped.
    if (XiLire(Ressources(), ligne->Element)) texte = TexteOccupation(false, false);
    XiDepilerPosition(Ressources());
    DessinerTexteCellule(c, r, 5, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, texte, 2);
  };
}

// With one course on the card (seul), " + " and that course's hours from
// 75 pixels.
void DessinerHeuresDuCoursSeul(TCanvas* c, const TRect& r, Cardinal seul) {
  TRect droite = r;
  droite.Left = r.Left + 75;
  DessinerTexteCellule(c, droite, 0, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                       " + " + TCustomTime::MinutesEnTexte(MinutesCoursSurSemainesModifiables(seul)), 2);
}

// A teacher's hours: the year's T1 total with the apprentice-centre
// counters (red above a set quota), else the occupation and, with one
// course on the card, " + " and that course's hours from 75 pixels.
TDessinColonne DessinHeuresEnseignantChoix(TFicheSelection* f, Cardinal seul) {
  return [f, seul](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
    const TypeLigneSelection* ligne = f->LigneTable(liste->LigneDonnee(row));
    TCanvas* c = liste->Canvas();
    c->FillRect(r);
    if (!ligne || ligne->Rubrique || ligne->LignePartition || ligne->Element == 0 || !Ressources()) return;
    std::string texte;
    bool rouge = false;
    XiEmpilerPosition(Ressources());
    if (XiLire(Ressources(), ligne->Element)) {
      if (CompteursCFAActifs()) {
        // Computes the counters of the teacher just read; the total's text and value below are
        // taken from that computation, so it must come first.
        CalculerCompteursCFA(true);
        texte = TexteTotalT1();
        const Integer quota = QuotaT1CFA(false);
        // Multiplying both sides avoids a rounded division, and the 64-bit casts keep the products
        // from overflowing. With a quota of 10000, a total of 6000 is still accepted (600000 on
        // both sides) and 6001 turns red. A quota of 0 means no limit.
        rouge = quota > 0 && Int64(quota) * 60 < Int64(LireTotalT1()) * 100;
      } else {
        texte = TexteOccupation(false, false);
      }
    }
    XiDepilerPosition(Ressources());
    // The single course's hours are added to an occupation, never to the T1 total. When they are
    // shown, the first figure gives up 70 pixels on the right to leave them room.
    const bool plus = seul != 0 && !CompteursCFAActifs();
    TRect gauche = r;
    if (plus) gauche.Right = r.Right - 70;
    if (rouge) c->Font()->SetColor(clRed);
    DessinerTexteCellule(c, gauche, 5, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, texte, 2);
    if (plus) DessinerHeuresDuCoursSeul(c, r, seul);
  };
}

// The hours of the card's subject the resource has; with one course on
// the card, " + " and that course's from 75 pixels.
TDessinColonne DessinHeuresMatiereChoix(TFicheSelection* f, Cardinal matiere, Cardinal seul) {
  // The subject and the single course are fixed when the columns are built, but the annual or
  // period mode is read at each paint. That is why the toggle button needs no more than a repaint
  // of the list. Without a subject the column stays blank.
  return [f, matiere, seul](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
    const TypeLigneSelection* ligne = f->LigneTable(liste->LigneDonnee(row));
    TCanvas* c = liste->Canvas();
    c->FillRect(r);
    if (!ligne || ligne->Rubrique || ligne->LignePartition || ligne->Element == 0 || matiere == 0) return;
    TRect gauche = r;
    if (seul != 0) gauche.Right = r.Right - 70;
    DessinerTexteCellule(c, gauche, 5, DT_RIGHT | DT_VCENTER | DT_SINGLELINE,
                         TCustomTime::MinutesEnTexte(MinutesMatiereRessource(ligne->Element, matiere,
                                                                             VolumesAnnuelsSelection())),
                         2);
    if (seul != 0) DessinerHeuresDuCoursSeul(c, r, seul);
  };
}

// A column's heading in bold; the first column's holds the toggle button at
// its top right corner and, for a toggled heading, the mode's text.
TDessinColonne DessinEnteteChoix(TypeEnteteChoix entete, TQSbsSkinButton* bascule, const std::string& cle,
                                 Integer colonne) {
  return [entete, cle, colonne, bascule](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& r) {
    TCanvas* c = liste->Canvas();
    c->FillRect(r);
    // The column index counts from zero, so 1 is the second column of the plan. The button is
    // moved from within the painting, as the column's edge is known there, and just when its place
    // differs; moving it at each paint could cause further repaints.
    if (colonne == 1 && bascule->Visible() && (bascule->Left() != r.Right - 17 || bascule->Top() != r.Top))
      bascule->SetBounds(r.Right - 17, r.Top, 17, 17);
    std::string texte = cle.empty() ? std::string() : TraduireCle(cle);
    // In this column the mode's text takes the place of the column's own title, except for
    // headings that carry none. It is worked out while painting, so it changes with the mode.
    if (colonne == 1 && entete != EC_Colonnes && entete != EC_Aucune) texte = TexteEnteteChoix(entete);
    c->Font()->SetStyle(TFontStyles{fsBold});
    c->FillRect(r);
    // The heading's text beside the toggle button, not under it.
    TRect zone = r;
    if (colonne == 1 && bascule->Visible()) zone.Right -= 17;
    EcrireTexteCellule(c, zone, 3, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, texte, 2);
    c->Font()->SetStyle(TFontStyles{});
  };
}

// A shared room's occurrences (from two), right-aligned.
TDessinColonne DessinOccurrencesChoix(TFicheSelection* f) {
  return [f](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
    const TypeLigneSelection* ligne = f->LigneTable(liste->LigneDonnee(row));
    TCanvas* c = liste->Canvas();
    c->FillRect(r);
    if (!ligne || ligne->Rubrique || OccurrencesSalle(ligne->Element) < 2) return;
    DessinerTexteCellule(c, r, 5, DT_RIGHT | DT_VCENTER | DT_SINGLELINE,
                         TexteOccurrences(std::max<Integer>(1, ligne->Occurrences),
                                          OccurrencesDisponibles(ligne->Element)),
                         2);
  };
}

// The occurrences entered in the cell of a shared room, refused above what
// the room has free.
TEditionColonne EditionOccurrencesChoix(TFicheSelection* f) {
  return [f](TOWKCustomList* liste, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
    // Set before the first return, so that each outcome, whether accepted, refused or abandoned,
    // reports that editing does not go on to another cell.
    continuer = false;
    const Integer position = liste->LigneDonnee(row);
    const TypeLigneSelection* ligne = f->LigneTable(position);
    if (!ligne || ligne->Rubrique || OccurrencesSalle(ligne->Element) < 2) return;
    const Integer n = OccurrencesDisponibles(ligne->Element);
    // With fewer than two occurrences free there is nothing to choose, so the user is told at once
    // and no editor opens.
    if (n < 2) {
      AfficherMessageHook(8, TraduireCle("EcrLibreImpossibleDInsererPlusDUneOccurence"), "", MB_Ok);
      return;
    }
    std::string texte = std::to_string(std::max<Integer>(1, ligne->Occurrences));
    if (!EditerCelluleListe(liste, edtText, col, row, 3, true, false, nullptr, touche, texte)) return;
    Integer valeur = 1;
    // The text is parsed into a local variable with n as the upper limit. The table is written
    // after this check alone, so a refused entry leaves the previous count in place.
    if (!LireOccurrencesSaisies(texte, n, valeur)) {
      AfficherMessageHook(8, TraduireCleFormat("EcrLibreVeuillezSaisirUneValeurCompriseEntre", {n}),
                          TraduireCle("EcrLibreNbOccurenceTropEleve"), MB_Ok);
      return;
    }
    // Written through the selection table by data position, as the line obtained from the window
    // is read-only. ChoisirRessourcesCours later reads this count.
    TableSelection().Ligne(position).Occurrences = valeur;
  };
}

// The plan's columns on the pick list, each painted (and, for the
// occurrences, edited) by its content; the heading's toggle button wired
// when the heading switches a mode.
void AjouterColonnesChoix(TFicheSelection* f, Byte genre, const TPlanChoixRessources& plan, bool creation) {
  TOWKStringList* l = f->ListeSelection->Liste();
  const Cardinal matiere = MatiereFicheUsage();
  const DonneesFicheCours* fiche = FicheDeUsage(UsageListesFiche());
  // Non-zero when the card holds exactly one course. With none or several there is no single
  // course whose hours could be announced, and the painters leave the addition out.
  const Cardinal seul = fiche && fiche->Cours.size() == 1 ? fiche->Cours.front() : 0;
  const TypeEnteteChoix entete = plan.Entete;
  TQSbsSkinButton* bascule = f->BoutonBascule;
  if (BasculeEnteteChoix(entete)) {
    // A click switches the user's annual volumes (or occupation): the
    // heading and the hours painted again in the new mode.
    bascule->OnClick = [entete, l](TObject*) {
      // The list is repainted when the mode really changed; the painters fetch the new mode
      // themselves, so no column has to be rebuilt.
      if (BasculerModeEnteteChoix(entete)) l->Invalidate();
    };
    bascule->SetVisible(true);
  }
  for (Integer i = 0; i < Integer(plan.Colonnes.size()); ++i) {
    const TColonneChoix& colonne = plan.Colonnes[size_t(i)];
    TDessinColonne dessin;
    TEditionColonne edition;
    switch (colonne.Contenu) {
      case CC_Nom: dessin = DessinNomChoix(f, genre); break;
      case CC_Site: dessin = DessinSiteChoix(f); break;
      case CC_Capacite: dessin = DessinCapaciteChoix(f, creation); break;
      case CC_Occurrences:
        dessin = DessinOccurrencesChoix(f);
        // The one column that can be edited; for the others the edition closure stays empty.
        edition = EditionOccurrencesChoix(f);
        break;
      case CC_Occupation: dessin = DessinOccupationChoix(f); break;
      case CC_HeuresMatiere: dessin = DessinHeuresMatiereChoix(f, matiere, seul); break;
      case CC_HeuresEnseignant: dessin = DessinHeuresEnseignantChoix(f, seul); break;
    }
    l->AjouterColonne(colonne.Cle, colonne.Largeur, DessinEnteteChoix(entete, bascule, colonne.Titre, i), nullptr,
                      dessin, edition);
  }
}

TRect RectangleFenetrePrincipale() {
  // The fixed rectangle stands in when there is no main window to place the list against.
  return Application && Application->MainForm() ? Application->MainForm()->BoundsRect() : TRect(0, 0, 1024, 768);
}

}  // namespace

// Shows the pick list for the resources of a course and returns the chosen numbers. The result is
// empty when the kind has no pick list, when the resource table is missing, and when the user does
// not confirm, so a caller cannot tell these cases apart.
std::vector<Cardinal> ChoisirRessourcesCours(Byte genre, const std::string& titre, bool multiple, const TRect& ancre) {
  std::vector<Cardinal> choisies;
  const Byte genreSelection = GenreSelectionDeRessource(genre);
  if (genreSelection == GS_Liste || !Ressources()) return choisies;
  TFicheSelection* f = FicheSelection();
  // The window is shared between uses, so it is hidden while its content and columns are changed;
  // otherwise the user would see it being rebuilt.
  f->Hide();
  f->Preparer(genreSelection, false, 0, true, 1, false);
  f->SetCaption(titre.empty() ? TraduireCle(CleTitreChoixRessources(genre)) : titre);
  f->BoutonAnnuler->SetCaption(TraduireCle("SupConstFermer"));
  // The columns of the previous use are still on the list. Without this step the new ones would be
  // added after them, with closures made for another kind or card.
  f->ListeSelection->Liste()->SupprimerColonnes();
  const bool extraction = UsageListesFiche() == 3;
  const bool creation = UsageListesFiche() == 1;
  const TPlanChoixRessources plan =
      PlanChoixRessourcesCours(genre, extraction, SitesInstance() && SitesInstance()->SitesUtilises());
  f->ListeSelection->SetOptions(OptionsGrilleChoix(plan.OptionsGrille));
  AjouterColonnesChoix(f, genre, plan, creation);
  TOWKOptions options{AvecModification};
  if (multiple) options.Include(AvecMultiSelec);
  f->ListeSelection->SetOWKOptions(options);
  // An anchor without width, such as a default TRect, means that the caller has no place in mind;
  // the main window is used instead.
  const TRect place = ancre.Width() > 0 ? ancre : RectangleFenetrePrincipale();
  if (f->Afficher(place, NombreLignesVisiblesSelection()) != mrOk) return choisies;
  // Selected lines are numbered from 1. Headings, option groups and the empty element may be
  // selected but are left out. A number is repeated once per occurrence: room 42 with a count of 3
  // is returned as 42, 42, 42, so callers must not treat duplicates as errors.
  for (Integer i = 1; i <= f->ListeSelection->NombreLignesSelectionnees(); ++i)
    if (const TypeLigneSelection* ligne = f->LigneTable(f->ListeSelection->LigneSelectionnee(i));
        ligne && !ligne->Rubrique && !ligne->LignePartition && ligne->Element != 0)
      for (Integer k = 0; k < std::max<Integer>(1, ligne->Occurrences); ++k) choisies.push_back(ligne->Element);
  return choisies;
}

// Follows the same steps as ChoisirRessourcesCours with a simpler plan: headings have no painter
// of their own, nothing can be edited, and each chosen line gives its number once, whatever its
// occurrences.
std::vector<Cardinal> ChoisirRessourcesPlanning(Byte genre, const std::string& titre, bool multiple) {
  std::vector<Cardinal> choisies;
  const Byte genreSelection = GenreSelectionDeRessource(genre);
  if (genreSelection == GS_Liste || !Ressources()) return choisies;
  // Hidden while it is rebuilt, and over no card: the planning frame's
  // resources are not those of a course.
  TFicheSelection* f = FicheSelection();
  f->Hide();
  f->Preparer(genreSelection, false, 0, false, 0, false);
  f->SetCaption(titre.empty() ? TraduireCle(CleTitreChoixRessources(genre)) : titre);
  f->BoutonAnnuler->SetCaption(TraduireCle("SupConstFermer"));
  TOWKStringList* l = f->ListeSelection->Liste();
  l->SupprimerColonnes();
  const TPlanChoixRessources plan = PlanChoixRessourcesPlanning(genre);
  f->ListeSelection->SetOptions(OptionsGrilleChoix(plan.OptionsGrille));
  // Capacity is the one content with its own painter here; whatever else the plan contains is
  // drawn as a name.
  for (const TColonneChoix& colonne : plan.Colonnes)
    l->AjouterColonne(colonne.Cle, colonne.Largeur, nullptr, nullptr,
                      colonne.Contenu == CC_Capacite ? DessinCapaciteChoix(f, false) : DessinNomChoix(f, genre),
                      nullptr);
  TOWKOptions options{AvecModification};
  if (multiple) options.Include(AvecMultiSelec);
  f->ListeSelection->SetOWKOptions(options);
  if (f->Afficher(RectangleFenetrePrincipale(), NombreLignesVisiblesSelection(), nullptr, false, true) != mrOk)
    return choisies;
  for (Integer i = 1; i <= f->ListeSelection->NombreLignesSelectionnees(); ++i)
    if (const TypeLigneSelection* ligne = f->LigneTable(f->ListeSelection->LigneSelectionnee(i));
        ligne && !ligne->Rubrique && !ligne->LignePartition && ligne->Element != 0)
      choisies.push_back(ligne->Element);
  return choisies;
}

Cardinal ChoisirMatiereCours(const TRect& ancre) {
  // Same rule for the anchor as in the resource picker: no width means the main window.
  return ChoisirMatiereCoursListe(ancre.Width() > 0 ? ancre : RectangleFenetrePrincipale());
}

void InstallerChoixRessourcesCours() {
  // The editing services call the pickers through these hooks. They pass no title and no anchor,
  // so the list takes the title of its kind and the main window's place, and several resources may
  // be chosen.
  ServicesEdite.ChoisirRessources = [](Byte genre) { return ChoisirRessourcesCours(genre, "", true, TRect()); };
  ServicesEdite.ChoisirMatiere = [] { return ChoisirMatiereCours(TRect()); };
}

// Takes both hooks back, so that the editing services no longer reach these pickers.
void DesinstallerChoixRessourcesCours() {
  ServicesEdite.ChoisirRessources = nullptr;
  ServicesEdite.ChoisirMatiere = nullptr;
}
