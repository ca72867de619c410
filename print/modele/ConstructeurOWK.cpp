/*
 * Builds the rows of the printed course list, resource by resource. Construire picks the resources
 * the run concerns, ConstruireRessource walks one resource's entries, and AjouterEntree writes
 * each entry under its headings, followed by its resource rows. Rows are only appended to the base
 * class's table, and page positions are worked out from the number of rows already there, so the
 * order of the calls is the layout. A TContexte, alive for one resource, carries the list, the
 * recipients and the current course between the helpers.
 */
#include "print/modele/ConstructeurOWK.h"

#include <algorithm>
#include <memory>

#include "data/courses/SupCours.h"
#include "data/courses/SupMemoCours.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/TypesCours.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "print/modele/TableLignes.h"
#include "viewmodel/common/LibellesHeures.h"
#include "viewmodel/settings/Ponderations.h"

namespace {

using Semaines = TypeDomaineHebdomadaire;

std::string Couper(const std::string& texte, std::size_t capacite) {
  return texte.size() > capacite ? texte.substr(0, capacite) : texte;
}

Byte GenreDe(Cardinal ressource) {
  TFicheRessource f{};
  return ressource && Ressources() && XiCopierFiche(Ressources(), ressource, &f) ? f.Genre : Byte(0xFF);
}

// The lists of an entry hold positions in the sorted order for people and rooms, not record
// numbers; position 0 gives record 0.
Cardinal RessourceDePosition(Cardinal position) {
  return position && Ressources() ? XiFicheALaPosition(Ressources(), position, IndexRessources::GenrePartitionNom)
                                  : 0;
}

// A group's members joined by ", " (empty without members).
std::string MembresDuGroupe(Cardinal groupe) {
  if (NombreMembresDuGroupe(groupe) == 0) return {};
  // TexteMembresDuGroupe takes no group: it works on the record XiLire has just made current,
  // hence the guard taken before the read.
  TGardePosition garde(UniteRessources);
  return XiLire(Ressources(), groupe) ? TexteMembresDuGroupe(", ") : std::string();
}

std::string DureeTexte(Cardinal duree) {
  const Integer pph = NombrePlacesParHeure();
  if (duree == 0 || pph <= 0) return {};
  // Slots to seconds: with 2 slots an hour, 3 slots give 3 * 3600 / 2 = 5400. The product is
  // computed in Int64 so that a long duration does not overflow.
  return TCustomTime::DureeEnTexte("", false, false, "", false, Int64(duree) * 3600 / pph);
}

// "3 séances mobiles", "1 séance cumulable".
std::string TexteSeances(Cardinal nombre, bool cumulables) {
  const bool pluriel = nombre >= 2;
  const char* cle = cumulables ? (pluriel ? "SupImpCoursDeRessourceSeancesCumulables"
                                          : "SupImpCoursDeRessourceSeanceCumulable")
                               : (pluriel ? "SupImpCoursDeRessourceSeancesMobiles"
                                          : "SupImpCoursDeRessourceSeanceMobile");
  return std::to_string(nombre) + " " + TraduireCle(cle);
}

std::string TexteSemaines(const Semaines& s) {
  const Integer n = TMethodesDomaine::NombreSemaines(s);
  return std::to_string(n) + " " + TraduireCle(n == 1 ? "SupConstSemaine" : "SupConstSemaines");
}

std::string UneLigne(std::string texte) {
  for (char& c : texte)
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  return texte;
}

std::string MajusculeInitiale(std::string texte) {
  if (!texte.empty()) texte = AnsiUpperCase(texte.substr(0, 1)) + texte.substr(1);
  return texte;
}

// The period from a day of the first week to a day of the last: "du 3 au
// 10 septembre", "du 28 septembre au 5 octobre", or "le 3 septembre".
std::string TextePeriode(TDateTime d1, TDateTime d2, const std::string& format) {
  if (d1 == d2) return TraduireCle("SupImpCoursDeRessourceLe") + " " + FormatDateTime(format, d1);
  Word a1, m1, j1, a2, m2, j2;
  DecodeDate(d1, a1, m1, j1);
  DecodeDate(d2, a2, m2, j2);
  // Year and month must both match before the first month is dropped: September to September of
  // the next year keeps both.
  const std::string premier = a1 == a2 && m1 == m2 ? FormatDateTime("dd", d1) : FormatDateTime(format, d1);
  return TraduireCle("SupConstDuDate") + " " + premier + " " + TraduireCle("SupConstAuDate") + " " +
         FormatDateTime(format, d2);
}

}  // namespace

// What the building of one resource's rows shares.
struct TConstructeurImpressionOWK::TContexte {
  // Refers to the local list of ConstruireRessource, which fills these fields by position: their
  // order matters, and a context must not outlive that call.
  TListeCours& Liste;
  Cardinal Ressource;
  Cardinal Enseignant;
  Cardinal Etudiant;
  Cardinal PremierePage;  // the resource's first page
  Cardinal LignesAvant;   // rows built before the resource
  // Refilled by AjouterEntree for each entry; TexteDatesEnTete reads it, so it must be loaded
  // before the headings are written.
  TypeCours Cours{};
};

// A new row starts with the page and resource of the row before it. Entry and resource rows keep
// that page as it is; AjouterTete is where it is computed. Blank rows that fill up a page thus
// still belong to the resource just printed.
TLigneOWK TConstructeurImpressionOWK::LigneVide() const {
  TLigneOWK l;
  l.PageRessource = Derniere().PageRessource;
  l.RessourceLigne = Derniere().RessourceLigne;
  return l;
}

void TConstructeurImpressionOWK::Construire(TGenreConstruction genre, const std::vector<Cardinal>& ressources,
                                            Cardinal lignesParPage) {
  // Set first, since the page arithmetic below depends on it. Rows already in the table are kept,
  // so Initialiser must have been called before.
  LignesParPage = lignesParPage;
  const Integer concerne = Integer(GenreRessourceDeGenreImpCours(Genre));
  Cardinal P = 0;
  for (Cardinal r : ressources) {
    switch (genre) {
      case TGenreConstruction::Courriel:
        if (!Options.Email.EstConcernee(r, concerne, ConcernePourMail)) break;
        ConstruireRessource(r);
        NoterPagesRessource(r, P);
        // P is the last page used so far. If the first resource fills pages 1 and 2, P becomes 2,
        // and a second one filling page 3 is noted with page 3 alone.
        P = NumeroPage(NombreLignes());
        break;
      case TGenreConstruction::PartieImprimee:
        // In the printed part a diploma list is built once per recipient, without the EstConcernee
        // test; a group list gives no row at all.
        if (Genre == TGenreImpCours::Diplomes)
          AjouterCopiesDestinataires(r);
        else if (Genre != TGenreImpCours::Regroupements &&
                 Options.Email.EstConcernee(r, concerne, ConcernePourImpression))
          ConstruireRessource(r);
        break;
      case TGenreConstruction::Simple: ConstruireRessource(r); break;
    }
  }
}

void TConstructeurImpressionOWK::ConstruireRessource(Cardinal ressource, Cardinal enseignant, Cardinal etudiant) {
  const TParametresUtilisateur* u = ParametresUtilisateur();
  TListeCours liste(Genre, u && u->Valeurs().CompterJoursFeries, Options, ressource);
  if (liste.EstVide()) return;
  // The resource's first page is that of the next row to be added: after 80 rows at 40 a page, row
  // 81 lies on page 3.
  TContexte c{liste, ressource, enseignant, etudiant, NumeroPage(NombreLignes() + 1), NombreLignes()};
  liste.AllerAuDebut();
  while (liste.Suivant()) AjouterEntree(c);
  if (Genre == TGenreImpCours::Enseignants && Options.AvecOWKDetailComposante) AjouterLignesComposantesEnseignant(c);
  // The next resource must begin a page of its own: PremierePage and NoterPagesRessource both
  // count whole pages.
  CompleterPage();
}

TLigneOWK& TConstructeurImpressionOWK::AjouterTete(TContexte& c, TLigneOWK ligne) {
  ligne.RessourceLigne = c.Ressource;
  TLigneOWK& l = Ajouter(ligne);
  const Cardinal page = NumeroPage(l.NumeroLigne);
  // A row on page 4 of a resource begun on page 3 gets 2. The test keeps the unsigned subtraction
  // from wrapping.
  l.PageRessource = page >= c.PremierePage ? page - c.PremierePage + 1 : 0;
  if (Genre == TGenreImpCours::Diplomes && (l.GenreLigne == 1 || l.GenreLigne == 2)) {
    l.DestinataireEtudiant = c.Etudiant;
    l.DestinataireEnseignant = c.Enseignant;
  }
  return l;
}

void TConstructeurImpressionOWK::AjouterEntree(TContexte& c) {
  const TEntreeCours& e = c.Liste.EntreeCourante();
  c.Cours = TypeCours{};
  XiCopierFiche(TableCours(), e.Cours, &c.Cours);
  // Every group of the document gets its component row, before its first
  // row.
  if (Genre == TGenreImpCours::Regroupements && Options.AvecOWKDetailComposante && NombreLignes() == c.LignesAvant &&
      GenreDe(c.Ressource) == GenreGroupe)
    AjouterLigneComposantesGroupe(c);
  const bool nouveau = c.Liste.NouveauGroupe();
  const Cardinal tetes = nouveau ? 2 + (c.Liste.Composite ? 1 : 0) : 0;
  // A new group reserves its heading and the blank row after it, plus one row in a composite list.
  // With 40 rows a page and 36 used, such a group (2) with an entry of 3 rows makes 41 and goes to
  // the next page; the same entry inside a group makes 39 and stays.
  if (LignesParPage != 0 && tetes + LigneDansPage() + c.Liste.NombreLignesRessources() > LignesParPage)
    CompleterPage();
  // Comes after the page is completed, because AjouterEnTete repeats the heading when it finds
  // itself at the top of a page, and before x is made, because LigneVide copies the page number of
  // the last row.
  AjouterEnTete(c, nouveau);

  const bool place = EtatPlace(c.Cours.Etat) && c.Cours.Place < PlaceIndefinie();
  const bool cumulable = c.Cours.ModePlace == MP_VariableCumulable;
  TLigneOWK x = LigneVide();
  x.GenreLigne = 3;
  x.RessourceLigne = c.Ressource;
  x.SemainesLigne = e.Semaines;
  x.PlaceLigne = e.Place;
  x.DureeLigne = e.Duree;
  x.EtatCours = e.Etat;
  if (place) {
    const Integer parJour = NombrePlacesParJour();
    // Places run through the whole week: at 20 a day, place 45 is slot 5 of day 3. A course of 4
    // slots there takes the end label of slot 8.
    const Integer creneau = parJour > 0 ? Integer(e.Place % Cardinal(parJour)) : 0;
    x.JourLigne = Byte(parJour > 0 ? e.Place / Cardinal(parJour) + 1 : 1);
    // The end label of the course's last slot.
    x.TexteHoraire = TraduireCle("SupConstDe") + " " + TexteLibelleHeure(LigneLibellesDebut, creneau) + " " +
                     TraduireCle("SupConstà1") + " " +
                     TexteLibelleHeure(LigneLibellesFin, creneau + Integer(e.Duree) - 1);
  } else if (Options.TriCours == 1 && e.ParSeances) {
    // In date order the number of sessions stands on the entry row itself; in subject order it
    // goes to the first resource row below.
    x.TexteHoraire = TexteSeances(e.NombreSeances, cumulable) + " " + DureeTexte(e.Duree);
  } else {
    x.TexteHoraire = TraduireCle("SupConstNon_placé3") + " " + DureeTexte(e.Duree);
  }
  x.TexteHoraire = CelluleTexte(x.TexteHoraire, 255);
  Cardinal valeur = ValeurPonderation(c.Cours.Ponderation);
  if (valeur == 0) valeur = PonderationUnite;
  x.TextePonderation = CelluleTexte(FormaterPonderation(valeur, 0), 255);
  x.TexteType = c.Cours.Typologie ? CelluleTexte(NomType(c.Cours.Typologie, true), 13) : std::string();
  x.TexteMemo = c.Cours.Memo ? CelluleTexte(UneLigne(TexteMemo(c.Cours.Memo)), 255) : std::string();
  x.TexteMatiere = CelluleTexte(e.LibelleMatiere, 30);

  // Line n of the entry's lists (1-based).
  auto ligne = [&](TLigneOWK& l, std::size_t n) {
    const TRenduCoursZV& rendu = Options.RenduCours;
    if (n <= e.Personnes.size()) {
      // A list shorter than the others leaves its cell empty. The teacher's bits are passed in the
      // order 0, 3, 1, 2, the class's in the order 0, 1, 2.
      const Cardinal r = RessourceDePosition(e.Personnes[n - 1]);
      const Byte b = GenreDe(r) == GenreProfesseur ? rendu.RenduEnseignant : rendu.RenduDiplome;
      l.TextePersonnes = CelluleTexte(
          GenreDe(r) == GenreProfesseur
              ? NomAfficheProfesseurNumero(r, b & 1, (b >> 3) & 1, (b >> 1) & 1, "-", (b >> 2) & 1)
              : NomAfficheClasseNumero(r, b & 1, (b >> 1) & 1, (b >> 2) & 1, "-", true, false),
          255);
    }
    if (n <= e.Salles.size()) {
      const Byte b = rendu.RenduSalle;
      l.TexteSalles = CelluleTexte(
          NomAfficheSalleNumero(RessourceDePosition(e.Salles[n - 1]), b & 1, (b >> 1) & 1, (b >> 2) & 1, "-", false),
          255);
    }
    if (n <= e.Sites.size())
      l.TexteSites = CelluleTexte(NomDeSite(e.Sites[n - 1]), 255);
    else if (n == 1 && rendu.Site.Actif && e.Sites.empty())
      l.TexteSites = TraduireCle("EcrCoursAffSiteAucunAvecIncohérence");
  };
  ligne(x, 1);
  const bool seances = !place && e.ParSeances && Options.TriCours == 0;
  // The count includes the entry row, which shows item 1: 3 gives 2 extra rows, showing items 2
  // and 3. It must be at least 1, as a Cardinal wraps below zero.
  x.LignesSupplementaires = c.Liste.NombreLignesRessources() - 1;
  if (seances) x.LignesSupplementaires = std::max<Cardinal>(x.LignesSupplementaires, 1);
  const Cardinal supplementaires = x.LignesSupplementaires;
  Ajouter(x);
  for (Cardinal i = 0; i < supplementaires; ++i) {
    TLigneOWK r = LigneVide();
    r.GenreLigne = 4;
    r.RessourceLigne = c.Ressource;
    ligne(r, i + 2);
    if (seances && i == 0) {
      r.TexteEnTete = TexteSemaines(e.Semaines);
      r.TexteHoraire = TexteSeances(e.NombreSeances, cumulable);
    }
    Ajouter(r);
  }
}

std::string TConstructeurImpressionOWK::TexteDatesEnTete(const TContexte& c) const {
  const TEntreeCours& e = c.Liste.EntreeCourante();
  const bool place = EtatPlace(c.Cours.Etat) && c.Cours.Place < PlaceIndefinie();
  const Integer premiere = TMethodesDomaine::PremiereSemaine(e.Semaines);
  // Gaps do not show: weeks 3, 4 and 9 are headed from week 3 to week 9. A placed course uses its
  // own day at both ends, any other the first and the last working day.
  const Integer derniere = TMethodesDomaine::DerniereSemaine(e.Semaines);
  std::string texte;
  if (place) {
    const Integer jour = ParametresBase()->JourDePlace(Integer(c.Cours.Place));
    texte = TextePeriode(DateDuJourDeSemaineNumero(jour, premiere, PremiereDateBase()),
                         DateDuJourDeSemaineNumero(jour, derniere, PremiereDateBase()),
                         Options.AvecParSeanceEnseignement ? "dd mmmm" : "dd mmm");
  } else {
    texte = TextePeriode(DateDuJourDeSemaineNumero(ParametresBase()->PremierJourOuvre(), premiere, PremiereDateBase()),
                         DateDuJourDeSemaineNumero(ParametresBase()->DernierJourOuvre(), derniere, PremiereDateBase()),
                         "dd mmm");
    if (e.ParSeances) texte += " (" + TexteSemaines(e.Semaines) + ")";
    texte += " - " + TraduireCle("SupConstNon_placé3");
  }
  return MajusculeInitiale(texte);
}

void TConstructeurImpressionOWK::AjouterEnTete(TContexte& c, bool nouveau) {
  // Read before any row is added: the first heading row would change it, and the test for the top
  // of the page below needs the old value.
  const Cardinal z = LigneDansPage();
  const bool changement = c.Liste.ChangementDeGroupe();
  // Inside a page a heading is written only for a new group, so past this line !nouveau means a
  // group continued at the top of a page.
  if (z != 0 && !nouveau) return;
  const std::string suite = " - (" + TraduireCle("SupImpressionSuite") + ")";
  const TEntreeCours& e = c.Liste.EntreeCourante();
  if (changement || (c.Liste.Composite && z == 0)) {
    TLigneOWK t = LigneVide();
    t.GenreLigne = 1;
    t.TexteEnTete = CelluleTexte(e.LibelleRessource + (changement ? "" : suite), 255);
    AjouterTete(c, t);
  }
  TLigneOWK t = LigneVide();
  t.GenreLigne = c.Liste.Composite ? 2 : 1;
  t.EtatCours = e.Etat;
  if (Options.TriCours == 1) {
    t.TexteEnTete = TexteDatesEnTete(c);
  } else {
    t.TexteEnTete = e.LibelleMatiere;
    t.TexteHoraire = Couper(c.Liste.TexteDureeTotale(), 255);
  }
  if (!nouveau) {
    t.TexteEnTete += suite;
    t.TexteHoraire.clear();
  }
  t.TexteEnTete = CelluleTexte(t.TexteEnTete, 255);
  AjouterTete(c, t);
  AjouterLignesVides(1);
}

// This row comes before the first heading, which therefore no longer sits at the top of the page:
// it is then NouveauGroupe that lets that heading be written.
void TConstructeurImpressionOWK::AjouterLigneComposantesGroupe(TContexte& c) {
  TLigneOWK t = LigneVide();
  t.GenreLigne = 5;
  const Integer n = NombreMembresDuGroupe(c.Ressource);
  t.TexteEnTete = CelluleTexte(TraduireCle(n == 1 ? "SupConstComposante1" : "SupConstComposantes1") + " : " +
                                   MembresDuGroupe(c.Ressource),
                               255);
  AjouterTete(c, t);
}

void TConstructeurImpressionOWK::AjouterLignesComposantesEnseignant(TContexte& c) {
  if (c.Liste.Groupes.empty()) return;
  if (NombreLignes() > 0) AjouterLignesVides(1);
  for (Cardinal position : c.Liste.Groupes) {
    const Cardinal g = RessourceDePosition(position);
    if (GenreDe(g) != GenreGroupe) continue;
    TLigneOWK t = LigneVide();
    t.GenreLigne = 5;
    t.DestinataireEnseignant = c.Enseignant;
    const std::string membres = MembresDuGroupe(g);
    t.TexteEnTete = CelluleTexte(NomRessourceNumero(g) + (membres.empty() ? "" : " : " + membres), 255);
    TLigneOWK& l = AjouterTete(c, t);
    l.DestinataireEnseignant = c.Enseignant;
  }
}

void TConstructeurImpressionOWK::AjouterCopiesDestinataires(Cardinal ressource) {
  const TOptionsEmail& email = Options.Email;
  if (email.Mode != ModeMailOuImprimer && email.Mode != ModeMailEtImprimer) return;
  auto copies = [&](const TTableauIndices* table, bool enseignants) {
    if (!table) return;
    for (Integer i = 1; i <= table->NombreElements(); ++i) {
      const Cardinal p = table->Element(i);
      const std::string adresse = enseignants ? AdresseProfesseur(p) : AdresseEleve(p);
      // With ModeMailOuImprimer a recipient who has an address gets no paper copy; with
      // ModeMailEtImprimer each one does. Of 3 teachers, 1 of them with an address, 2 or 3 copies
      // are built.
      if (email.Mode == ModeMailOuImprimer && !adresse.empty()) continue;
      // Without the printed text the copy is still built, but it names nobody.
      const Cardinal nomme = email.TexteImpression ? p : 0;
      ConstruireRessource(ressource, enseignants ? nomme : 0, enseignants ? 0 : nomme);
    }
  };
  if (email.EstChoisi(DestinataireProfesseur)) copies(email.ProfesseursParRessource.Objet(ressource), true);
  if (email.EstChoisi(DestinataireEleve)) copies(email.ElevesParRessource.Objet(ressource), false);
}

Cardinal TConstructeurImpressionOWK::NombrePagesRessource(Cardinal ressource, Cardinal depuis) const {
  Cardinal pages = 0;
  // Rows count from 1, so 0 is taken as the first. Copies of one resource each restart their page
  // count, so the result is the length of the longest copy, not their sum.
  for (Cardinal n = std::max<Cardinal>(depuis, 1); n <= NombreLignes(); ++n)
    if ((*this)[n].RessourceLigne == ressource) pages = std::max(pages, (*this)[n].PageRessource);
  return pages;
}
