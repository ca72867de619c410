/*
 * Builds one iCalendar file per exported element, holding its placed courses for the chosen weeks
 * and then the holidays. Exporter has Calendrier build each text and stages it in a batch, so the
 * folder changes only once they are all ready. Calendrier walks weeks and resources; the event
 * methods read the course or holiday the walk stands on, so they work only from inside it. Lines
 * gather in lignes_ as unfolded ANSI text and become folded UTF-8 at the end. Hour labels that
 * give no time are collected along the way and make the whole run fail.
 */
#include "exchange/ical/ExportICAL.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <tuple>
#include <filesystem>

#include "application/Version.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupRessource.h"
#include "database/ComparaisonsCles.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/AtomicFile.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"
#include "viewmodel/common/LibellesHeures.h"

namespace {

// A TDateTime counts days, Unix time seconds: 43200 s is 0.5 day, so noon on 1 January 1970 is
// 25569.5.
constexpr double kJoursAvant1970 = 25569.0;  // 30 December 1899 to 1 January 1970

// The course occurrences a file already holds: 8-byte records (course,
// week), one unique index on both.
struct TPaireExportee {
  // Calendrier declares both fields to the index by address, with a length of 4 bytes and a
  // comparison for their type; a change of type here must be carried there.
  Cardinal Cours;
  Integer Semaine;
};

// Strips blanks only, not tabs or line breaks; a text made of blanks alone gives an empty one.
std::string Rogner(const std::string& s) {
  const auto debut = s.find_first_not_of(' ');
  if (debut == std::string::npos) return "";
  return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

// An empty text adds nothing, not even a separator, so the list never shows two separators in a
// row because of a missing name.
void Joindre(std::string& liste, const std::string& texte, const char* separateur = ", ") {
  if (texte.empty()) return;
  if (!liste.empty()) liste += separateur;
  liste += texte;
}

// yyyymmdd"T"hhnnss, with "Z" for a UTC time.
std::string TexteDateHeure(TDateTime t, bool utc) {
  Word a, m, j, h, mi, s, ms;
  DecodeDateTime(t, a, m, j, h, mi, s, ms);
  char texte[64];
  std::snprintf(texte, sizeof texte, "%04u%02u%02uT%02u%02u%02u%s", unsigned(a), unsigned(m), unsigned(j),
                unsigned(h), unsigned(mi), unsigned(s), utc ? "Z" : "");
  return texte;
}

std::string TexteDate(TDateTime t) {
  Word a, m, j;
  DecodeDate(t, a, m, j);
  char texte[32];
  std::snprintf(texte, sizeof texte, "%04u%02u%02u", unsigned(a), unsigned(m), unsigned(j));
  return texte;
}

// A local date and time of this machine in UTC.
TDateTime LocaleVersUTC(TDateTime t) {
  Word a, m, j, h, mi, s, ms;
  DecodeDateTime(t, a, m, j, h, mi, s, ms);
  std::tm local{};
  // std::tm counts years from 1900 and months from 0.
  local.tm_year = a - 1900;
  local.tm_mon = m - 1;
  local.tm_mday = j;
  local.tm_hour = h;
  local.tm_min = mi;
  local.tm_sec = s;
  // A negative value lets mktime work out whether summer time applied on that date.
  local.tm_isdst = -1;
  const std::time_t secondes = std::mktime(&local);
  // A time that mktime cannot represent comes back unconverted.
  if (secondes == std::time_t(-1)) return t;
  return double(secondes) / 86400.0 + kJoursAvant1970;
}

// An hour label as "hhnn": "08h30" gives "0830" (a blank reads as 0);
// false when the label gives no time of day.
bool HeureDeLibelle(Integer ligne, Integer place, std::string& texte) {
  // What is left after dropping the "h" and the separator must be exactly four digits: " 8h30"
  // gives "0830", but "8h30" leaves "830" and is refused. On a refusal `texte` keeps what was
  // read.
  texte.clear();
  for (char c : TexteLibelleHeure(ligne, place))
    if (c != 'h' && c != 'H' && c != SeparateurHeure()) texte += c == ' ' ? '0' : c;
  // Checked before the conversions below, as std::stoi throws on a text without digits.
  if (texte.size() != 4 || !std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  return std::stoi(texte.substr(0, 2)) < 24 && std::stoi(texte.substr(2)) < 60;
}

std::string NomHoteParDefaut() {
  // Zero-filled and offered one byte short, so the name stays terminated even when the system cuts
  // it.
  char nom[256] = {};
  if (::gethostname(nom, sizeof nom - 1) != 0 || !nom[0]) return "localhost";
  return nom;
}

std::string ProduitParDefaut() {
  // The version is asked for only while its name is still empty.
  if (ProcedureVersion && VersionCourante.Nom.empty()) ProcedureVersion(VersionCourante);
  const std::string nom = VersionCourante.Nom.empty() ? "Quillon" : VersionCourante.Nom;
  return "-//Quillon-Savaret//" + nom + " " + std::to_string(VersionCourante.Majeur) + "." +
         std::to_string(VersionCourante.Mineur) + "." + std::to_string(VersionCourante.Release) + "//FR";
}

// The names of a file: every character Windows refuses removed.
std::string NomDeFichier(const std::string& nom) {
  std::string resultat;
  // strchr also finds the terminating zero of its list, so a zero byte in the name is dropped too.
  for (char c : nom)
    if (!std::strchr("\"*,/:<>?\\|~", c)) resultat += c;
  return resultat;
}

// Record buffer of the table of pairs, shared by Calendrier, which creates and frees it, and
// AjouterEvenementCours, which fills it. It is valid only while a calendar is being built, so
// calendars must be built one after the other.
TPaireExportee* paires = nullptr;

}  // namespace

std::string LangueICAL() { return "fr"; }

// For TEXT values only; dates and property names go out as they are. "a;b" followed by CR LF and
// "c" becomes a\;b\nc on a single line.
std::string EchapperTexteICAL(const std::string& texte) {
  std::string resultat;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    switch (c) {
      case '\\': resultat += "\\\\"; break;
      case ';': resultat += "\\;"; break;
      case ',': resultat += "\\,"; break;
      // CR LF counts as one break, and so does a CR alone.
      case '\r':
        if (i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
        resultat += "\\n";
        break;
      case '\n': resultat += "\\n"; break;
      default: resultat += c;
    }
  }
  return resultat;
}

// Takes a UTF-8 line without its line end and adds it. Lengths are in bytes: 200 ASCII bytes give
// pieces of 75, 74 and 51, while a line of exactly 75 is left whole.
std::string PlierLigneICAL(const std::string& ligne) {
  std::string resultat;
  std::size_t debut = 0, limite = 75;
  while (ligne.size() - debut > limite) {
    std::size_t coupe = debut + limite;
    // Never inside a UTF-8 sequence: back to its first byte.
    while (coupe > debut && (static_cast<unsigned char>(ligne[coupe]) & 0xC0) == 0x80) --coupe;
    // A reader removes the line break together with the one blank after it, which joins the pieces
    // again unchanged.
    resultat += ligne.substr(debut, coupe - debut) + "\r\n ";
    debut = coupe;
    limite = 74;  // the blank counts
  }
  return resultat + ligne.substr(debut) + "\r\n";
}

// The clocks are kept as functions and called when a date is needed, so each event carries the
// time at which it was built.
TExportICAL::TExportICAL(std::string dossier, bool etudiants, bool ouvrirDossier, bool dateDansNom)
    : Dossier(std::move(dossier)),
      Etudiants(etudiants),
      OuvrirDossier(ouvrirDossier),
      DateDansNom(dateDansNom),
      Semaines(TypeDomaineHebdomadaire::Intervalle(1, 52)),
      MaintenantUTC([] { return double(std::time(nullptr)) / 86400.0 + kJoursAvant1970; }),
      Aujourdhui([] { return Date(); }),
      Hote(NomHoteParDefaut()),
      Produit(ProduitParDefaut()) {}

// `nom` brings its own colon and parameters. The value must already be escaped; folding and
// conversion wait for the end of Calendrier.
void TExportICAL::Ajouter(const std::string& nom, const std::string& valeur) { lignes_.push_back(nom + valeur); }

// True only when every calendar has replaced its file; otherwise Echec tells the stage that failed
// and Fichiers stays empty.
bool TExportICAL::Exporter(const std::vector<TElementICAL>& elements) {
  Fichiers.clear();
  nomsUtilises_.clear();
  LibellesSansHeure.clear();
  Echec = EchecAucun;
  Erreur.clear();
  std::error_code erreur;
  // create_directories also returns false when there was nothing to create, so an existing folder
  // has to be recognised first.
  if (!std::filesystem::is_directory(Dossier, erreur) &&
      (!std::filesystem::create_directories(Dossier, erreur) || erreur)) {
    Echec = EchecDossier;
    return false;
  }
  // Every calendar is written beside its file, then all replace theirs
  // together: the folder never mixes the calendars of two runs. A label
  // that gives no time stops the run before anything is replaced.
  TAtomicFileBatch lot(Dossier);
  std::vector<std::string> fichiers;
  for (const TElementICAL& e : elements) {
    std::string nom;
    const std::string contenu = Calendrier(e, nom);
    // After a first bad label the remaining calendars are still built, only to collect their bad
    // labels too; they are no longer added to the batch.
    if (!LibellesSansHeure.empty()) continue;
    if (lot.Add(nom, contenu) != 0) break;
    fichiers.push_back((std::filesystem::path(Dossier) / nom).string());
  }
  if (!LibellesSansHeure.empty()) {
    lot.Abandon();
    Echec = EchecLibelles;
    return false;
  }
  if (lot.Commit() != 0) {
    Echec = EchecEcriture;
    Erreur = SysErrorMessage(lot.Error());
    return false;
  }
  // Published only after the commit, so a failed run lists no file.
  Fichiers = std::move(fichiers);
  if (OuvrirDossier && OuvrirDossierHook) OuvrirDossierHook(Dossier);
  return true;
}

// Element is a student's number or a resource's, depending on Etudiants.
std::string TExportICAL::Designation(const TElementICAL& e) const {
  if (Etudiants) return UniteEleves.SurNumero(e.Element, std::string(), [] { return NomPrenomEleve(); });
  return UniteRessources.SurNumero(e.Element, std::string(), [] {
    return Ressources()->Genre == GenreProfesseur ? NomCompletProfesseur(false, true) : NomRessourceCourante();
  });
}

// Returns the content in UTF-8 and sets `nomFichier` to the name without its folder.
std::string TExportICAL::Calendrier(const TElementICAL& element, std::string& nomFichier) {
  lignes_.clear();
  // The table must exist before its keys are declared, since they take addresses inside its
  // record.
  XiCreer(paires, 0, Integer(sizeof(TPaireExportee)), 1);
  XiDeclarerIndex(paires, 1, 2, true);
  XiDeclarerCle(paires, 1, 1, &paires->Cours, 4, ComparerCardinal);
  XiDeclarerCle(paires, 1, 2, &paires->Semaine, 4, ComparerEntier);
  struct TFin {
    // Runs on every way out, an exception included, so the next calendar starts with a fresh
    // table.
    ~TFin() {
      XiLiberer(paires);
      paires = nullptr;
    }
  } fin;

  const std::string designation = Designation(element);
  Ajouter("BEGIN:VCALENDAR", "");
  Ajouter("PRODID:", Produit);
  Ajouter("VERSION:2.0", "");
  Ajouter("METHOD:PUBLISH", "");
  std::string nomCalendrier = "ZV - " + designation;
  if (Etudiants && !element.Ressources.empty()) {
    std::string liste;
    for (Cardinal r : element.Ressources)
      Joindre(liste, UniteRessources.SurNumero(r, std::string(), [] { return NomRessourceCourante(); }));
    nomCalendrier += " (" + liste + ")";
  }
  Ajouter("X-WR-CALNAME:", EchapperTexteICAL(nomCalendrier));
  {
    TGardePosition gardeRessource(UniteRessources);
    TGardeCours gardeCours;
    for (Integer w = 1; w <= 52; ++w) {
      if (!Semaines.Contient(w)) continue;
      const TypeDomaineHebdomadaire semaine = TypeDomaineHebdomadaire::Intervalle(w, w);
      // A course shared by two of the element's resources is met twice in the same week. The first
      // resource listed gives the event its texts; AjouterEvenementCours drops the second.
      for (Cardinal r : element.Ressources) {
        if (!LireRessourceCours(r)) continue;
        ParcourirCoursDeRessource(
            [&] {
              AjouterEvenementCours(r, w);
              return false;
            },
            false, false, false, semaine);
      }
    }
  }
  // Holidays are filtered neither by Semaines nor by the element's resources: every calendar gets
  // them all.
  PourChaqueJourFerie([&] {
    AjouterEvenementFerie();
    return false;
  });
  Ajouter("END:VCALENDAR", "");

  // The file: the designation (and today's date), without the characters
  // a file name cannot hold; a second calendar of the same name in the run
  // gets its identifier. The name is made in text, then becomes the file
  // system's (its accents kept).
  std::string nom = designation;
  if (DateDansNom) nom += "_" + FormatDateTime("dd-mm-yyyy", Aujourdhui());
  nom = NomDeFichier(nom);
  // Compared after the refused characters are gone, as "3A/" and "3A" both end up as "3A". If the
  // second has identifier 17, it becomes "3A_17".
  if (!nomsUtilises_.insert(nom).second) {
    nom += "_" + std::to_string(element.Element);
    nomsUtilises_.insert(nom);
  }
  nomFichier = AnsiToFileName(nom + ".ics");
  std::string contenu;
  // Converted before folding, because the limit counts UTF-8 bytes: an "é" is one byte in 1252 and
  // two in UTF-8.
  for (const std::string& l : lignes_) contenu += PlierLigneICAL(CodePageToUtf8(1252, l));
  return contenu;
}

// Works on the current course of the walk and silently leaves out one that is unplaced, outside
// the week's places, not held in `semaine` or without a known subject.
void TExportICAL::AjouterEvenementCours(Cardinal ressource, Integer semaine) {
  const TypeCours* c = TableCours();
  const Cardinal cours = CoursCourant();
  if (!c || !EtatPlace(c->Etat) || Integer(c->Place) >= BlocPreferencesBase.PlacesSemaine()) return;
  // The test on PlacesParJour also protects the modulo below from a division by zero.
  if (!c->Semaines.Contient(semaine) || BlocPreferencesBase.PlacesParJour <= 0 || !ParametresBase()) return;
  if (!UniteMatieres.SurNumero(c->Matiere, false, [] { return true; })) return;
  std::memset(static_cast<void*>(paires), 0, sizeof(TPaireExportee));
  paires->Cours = cours;
  paires->Semaine = semaine;
  // The unique index refuses a pair already present, which is how a second meeting of the course
  // is noticed.
  if (!XiAjouter(paires)) return;  // already in the file

  const TDateTime jour =
      DateDuJourDeSemaineNumero(ParametresBase()->JourDePlace(Integer(c->Place)), semaine, PremiereDateBase());
  // With 10 places a day, place 23 is place 3 of its day.
  const Integer dansJour = Integer(c->Place) % BlocPreferencesBase.PlacesParJour;
  Ajouter("BEGIN:VEVENT", "");
  // An identifier is TEXT: a base or host name's comma or semicolon escaped.
  Ajouter("UID:", EchapperTexteICAL(std::to_string(c->Adresse ? Cardinal(c->Adresse) : cours) + "-" +
                                    std::to_string(semaine) + "-" + NomBase + "@" + Hote));
  Ajouter("DTSTAMP:", TexteDateHeure(MaintenantUTC(), true));
  // A course never stamped was last changed, as far as anyone knows, when
  // it was exported.
  Ajouter("LAST-MODIFIED:", TexteDateHeure(c->DateMarque > 0 ? LocaleVersUTC(c->DateMarque) : MaintenantUTC(), true));
  // The last place occupied, not the one after: a course of 2 places starting at 3 ends with the
  // end label of place 4.
  const Integer fin = dansJour + Integer(c->Duree) - 1;
  std::string debutHeure, finHeure;
  // A bad label does not stop the event. It is noted and the building goes on, so that one run
  // reports them all; Exporter then discards the calendars.
  if (!HeureDeLibelle(LigneLibellesDebut, dansJour, debutHeure)) NoterLibelleSansHeure(LigneLibellesDebut, dansJour);
  if (!HeureDeLibelle(LigneLibellesFin, fin, finHeure)) NoterLibelleSansHeure(LigneLibellesFin, fin);
  // Without "Z" or a time zone these are local wall-clock times, unlike the stamps above: "0830"
  // gives T083000.
  Ajouter("DTSTART:", TexteDate(jour) + "T" + debutHeure + "00");
  Ajouter("DTEND:", TexteDate(jour) + "T" + finHeure + "00");
  AjouterTextesCours(ressource, semaine);
  Ajouter("END:VEVENT", "");
}

// Many courses share the same label, so each is kept once.
void TExportICAL::NoterLibelleSansHeure(Integer ligne, Integer place) {
  const TLibelleICAL libelle{ligne, place, TexteLibelleHeure(ligne, place)};
  if (std::find(LibellesSansHeure.begin(), LibellesSansHeure.end(), libelle) == LibellesSansHeure.end())
    LibellesSansHeure.push_back(libelle);
}

std::string TExportICAL::TexteLibellesSansHeure() const {
  std::vector<TLibelleICAL> tries = LibellesSansHeure;
  // Sorts a copy by place, then by label line, since the labels were noted in the order the
  // courses were met.
  std::sort(tries.begin(), tries.end(), [](const TLibelleICAL& a, const TLibelleICAL& b) {
    return std::tie(a.Place, a.Ligne) < std::tie(b.Place, b.Ligne);
  });
  std::string liste;
  // Places count from 0 inside and from 1 for the user.
  for (const TLibelleICAL& l : tries)
    liste += "\r\n" + TraduireCleFormat(l.Ligne == LigneLibellesDebut ? "EcrExportICALLibelleDebut_DS"
                                                                   : "EcrExportICALLibelleFin_DS",
                                        {l.Place + 1, l.Texte});
  return TraduireCle("EcrExportICALLibellesSansHeure") + liste;
}

void TExportICAL::AjouterTextesCours(Cardinal ressource, Integer semaine) {
  const TypeCours* c = TableCours();
  // For a student the code 0xFF stands for no kind of resource, so the teacher and room cases
  // below are passed over.
  const Byte genreR = Etudiants ? Byte(0xFF) : GenreDeRessource(ressource);
  TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(semaine, semaine);
  // For a teacher or a room, the week is narrowed by the weeks of its own relation to the course,
  // so the lists below follow that relation.
  if (genreR == GenreProfesseur || genreR == GenreSalle) {
    TypeDomaineHebdomadaire relation;
    SemainesRelationRessource(ressource, CoursCourant(), true, relation, true, true);
    semaines = semaines * relation;
  }
  // `nombre` counts every resource walked, even one whose trimmed name is empty and so missing
  // from the text.
  const auto liste = [&](Byte genre, const std::function<std::string()>& texte, Integer& nombre) {
    std::string resultat;
    nombre = 0;
    TGardePosition garde(UniteRessources);
    ParcourirRessourcesDuCoursDeGenre(
        genre,
        [&] {
          Joindre(resultat, Rogner(texte()));
          ++nombre;
          return false;
        },
        semaines, false);
    return resultat;
  };
  // The three counts set to 0 here are those of lists that are not walked when the course has
  // groups.
  Integer nProfs, nGroupes, nClasses = 0, nTD = 0, nOptions = 0, nSalles;
  const std::string profs = liste(GenreProfesseur, [] { return NomCompletProfesseur(false, true); }, nProfs);
  const std::string groupes = liste(GenreGroupe, [] { return "[" + NomRessourceCourante() + "]"; }, nGroupes);
  std::string classes, td, options;
  // Groups stand in for the classes, parts and options, which are listed only when there are none.
  if (nGroupes == 0) {
    classes = liste(GenreClasse, [] { return NomRessourceCourante(); }, nClasses);
    td = liste(GenrePartieTD, [] { return NomRessourceCourante(); }, nTD);
    options = liste(GenrePartieOption, [] { return NomRessourceCourante(); }, nOptions);
  }
  const std::string salles = liste(GenreSalle, [] { return NomRessourceCourante(); }, nSalles);

  const std::string matiere =
      Rogner(UniteMatieres.SurNumero(c->Matiere, std::string(), [] { return LibelleMatiereCourante(); }));
  std::string public_;
  if (genreR == GenreProfesseur) {
    for (const std::string* t : std::initializer_list<const std::string*>{&groupes, &classes, &td, &options})
      Joindre(public_, *t);
  } else if (genreR == GenreSalle) {
    public_ = profs;
  }
  // A teacher's calendar is titled with the audience and a room's with the teachers; the subject
  // serves when that is empty, and for all other calendars.
  std::string resume = public_.empty() ? matiere : public_;
  const std::string typologie = LibelleTypologieCours();
  if (!typologie.empty()) resume += " - " + typologie;
  Ajouter("SUMMARY;LANGUAGE=" + LangueICAL() + ":", EchapperTexteICAL(resume));
  // A room's own calendar needs no location: it would repeat the room.
  if (genreR != GenreSalle) Ajouter("LOCATION;LANGUAGE=" + LangueICAL() + ":", EchapperTexteICAL(salles));

  std::string description;
  // The subject goes here only when the title shows the audience or the teachers instead.
  if (!public_.empty()) description = matiere + "\n";
  // The singular label serves for 0 and 1, the plural from 2 on. `toujours` keeps the line even
  // when nothing was counted.
  const auto ligne = [&](Integer nombre, const char* un, const char* plusieurs, const std::string& texte,
                         bool toujours) {
    if (nombre == 0 && !toujours) return;
    description += TraduireCle(nombre > 1 ? plusieurs : un) + " : " + texte + "\n";
  };
  if (genreR == GenreSalle) {
    ligne(nGroupes, "SupConstRegroupement1", "SupConstRegroupements1", groupes, false);
    ligne(nClasses, "SupConstDiplome2", "SupConstDiplomes2", classes, false);
    description += TraduireCle("SupConstParties") + " : " + td + "\n";
    ligne(nOptions, "SupConstOption1", "SupConstOptions1", options, false);
  } else if (genreR != GenreProfesseur) {
    ligne(nProfs, "SupConstEnseignant1", "SupConstEnseignants1", profs, true);
  }
  // The line feeds put into the description become "\n" escapes here, so it remains one property
  // line.
  Ajouter("DESCRIPTION;LANGUAGE=" + LangueICAL() + ":", EchapperTexteICAL(description));
}

void TExportICAL::AjouterEvenementFerie() {
  const TFicheJourFerie* f = JoursFeries();
  Ajouter("BEGIN:VEVENT", "");
  // Periods never overlap: the first day names one.
  Ajouter("UID:", EchapperTexteICAL("ferie-" + TexteDate(f->Debut) + "-" + NomBase + "@" + Hote));
  Ajouter("DTSTAMP:", TexteDateHeure(MaintenantUTC(), true));
  Ajouter("DTSTART;VALUE=DATE:", TexteDate(f->Debut));
  // The end of an all-day event is exclusive while Fin is the last day off: a holiday on 1 May
  // alone ends on 2 May.
  Ajouter("DTEND;VALUE=DATE:", TexteDate(f->Fin + 1));
  Ajouter("SUMMARY;LANGUAGE=" + LangueICAL() + ":",
          EchapperTexteICAL(TraduireCle(f->Debut != f->Fin ? "SupExportICALVacances" : "SupExportICALFerie")));
  Ajouter("END:VEVENT", "");
}
