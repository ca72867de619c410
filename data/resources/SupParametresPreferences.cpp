/*
 * Writes the base's preferences block to a stream and reads it back, from the current layout or
 * from many older ones. Writing follows one fixed order: a header of 16-bit words, then the fields
 * one after another, taken from the live global objects. Reading runs LireEntete, LireCorps and
 * LireSuite over the same stream, each testing the block's version to know which fields are there.
 * They fill a TContenu, and Appliquer copies it into the live objects only once the whole block
 * has been accepted. The fields carry no tags, so one field read too many or too few shifts all
 * that follow.
 */
#include "data/resources/SupParametresPreferences.h"

#include <algorithm>
#include <cstring>

#include "data/resources/Sites.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupStatuts.h"
#include "framework/MessagesSkin.h"
#include "framework/Traduction.h"
#include "platform/ByteOrder.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

// Stored in the header of each block written, and the upper limit for reading: a block whose first
// three numbers go beyond these is refused. The build number takes no part in comparisons.
const TypeVersionBase VersionPreferencesCourante{"", 6, 0, 7, 2};
TBlocPreferencesBase BlocPreferencesBase;
TServicesPreferencesBase ServicesPreferencesBase;

// A major number of 0 means that no version has been read, which does not count as old.
bool TBlocPreferencesBase::AncienFormat() const {
  const Integer n[3] = {VersionPreferencesCourante.Majeur, VersionPreferencesCourante.Mineur,
                        VersionPreferencesCourante.Release};
  return Version.Majeur != 0 && VersionInferieure(Version, n, 3);
}

// Not stored in the block object: it follows the global count, so it changes as soon as the
// working days do.
Integer TBlocPreferencesBase::JoursParSemaine() { return NombreJoursOuvresGlobal; }

// The base parameters' fields, read and written without recording a
// treatment (the block is the stored form of these values).
struct AccesBlocPreferences {
  static TDateTime& PremiereDate(TParametresBase& p) { return p.premiereDate_; }
  static TypeDomaineHebdomadaire& Verrouillage(TParametresBase& p) { return p.verrouillage_; }
  static bool& ClotureAutomatique(TParametresBase& p) { return p.clotureAutomatique_; }
  static bool& SauvegardeActive(TParametresBase& p) { return p.sauvegardeActive_; }
  static std::string& RepertoireSauvegarde(TParametresBase& p) { return p.repertoireSauvegarde_; }
  static Integer& FrequenceSauvegarde(TParametresBase& p) { return p.frequenceSauvegarde_; }
  static TDateTime& ProchaineSauvegarde(TParametresBase& p) { return p.prochaineSauvegarde_; }
  static bool& LienSelonAutresClasses(TParametresBase& p) { return p.lienSelonAutresClasses_; }
  static BlocExportAutoVelbrik& ExportAuto(TParametresBase& p) { return p.exportAuto_; }
  static bool& ModulesEtCursus(TParametresBase& p) { return p.modulesEtCursus_; }
  static bool& CFA(TParametresBase& p) { return p.cfa_; }
  static bool& SurlignerWeb(TParametresBase& p) { return p.surlignerWeb_; }
};

namespace {

using A = AccesBlocPreferences;

// --- writing ------------------------------------------------------------------------------

class TEcrivain {
 public:
  explicit TEcrivain(TStream& flux) : flux_(flux) {}
  void Octet(Byte v) { flux_.WriteBuffer(&v, 1); }
  void Booleen(bool v) { Octet(v ? 1 : 0); }
  // The bytes go out low byte first whatever the machine, which is what TLecteur::Mot32 expects.
  void Mot32(Cardinal v) {
    Byte b[4];
    PutLE32(b, v);
    flux_.WriteBuffer(b, 4);
  }
  void Double(double v) {
    Byte b[8];
    PutLEDouble(b, v);
    flux_.WriteBuffer(b, 8);
  }
  void Octets(const void* p, Integer n) { flux_.WriteBuffer(p, n); }
  // Four length bytes, then the characters without a terminator: "abc" takes 7 bytes, an empty
  // text 4.
  void Texte(const std::string& s) {
    Mot32(Cardinal(s.size()));
    if (!s.empty()) flux_.WriteBuffer(s.data(), Integer(s.size()));
  }
  // A length byte and `n` character bytes (zeros after the text).
  void ChaineCourte(const std::string& s, Integer n) {
    // The field has a fixed width. With `n` = 6, "8h00" gives the length 4, four characters and
    // two zeros, 7 bytes in all. `n` may not exceed 255, since the length must fit in one byte.
    std::vector<Byte> b(size_t(n) + 1, 0);
    const size_t l = std::min<size_t>(s.size(), size_t(n));
    b[0] = Byte(l);
    std::memcpy(b.data() + 1, s.data(), l);
    flux_.WriteBuffer(b.data(), n + 1);
  }

 private:
  TStream& flux_;
};

// No separator is added, so the folder must end with its own, as the one ExtractFilePath gives on
// reading does.
std::string NomCompletWeb(const TNomFichierCompletHTML& web) { return web.Repertoire + web.FichierRacine; }

// One label takes 9 bytes: 7 for the short string and one for each flag.
void EcrireLibelle(TEcrivain& e, const TLibelleHeure& l) {
  e.ChaineCourte(l.Texte, 6);
  e.Booleen(l.Ecran);
  e.Booleen(l.Impression);
}

// The students', sites', travels' and resources' counters live in their units.
void CopierCompteursDesUnites(std::array<Cardinal, NombreCompteursBase>& c) {
  // The block's own values for these four may be out of date, so they are overwritten just before
  // writing. Appliquer makes the opposite copy; a counter added here needs its line there too.
  c[CompteurEleves] = CompteurIdentifiantsEleves;
  c[CompteurSites] = CompteurIdentifiantsSites;
  c[CompteurTrajets] = CompteurIdentifiantsTrajets;
  c[CompteurRessources] = CompteurIdentifiantsRessources;
}

}  // namespace

// The order of the writes is the format. A new field needs a new version number and, at the same
// position in the reading functions, a test on that version; otherwise older blocks would be read
// out of step.
void EcrirePreferencesBase(TStream& flux) {
  ServicesPreferencesBase.ChangerVersion(VersionPreferencesCourante);
  TBlocPreferencesBase& b = BlocPreferencesBase;
  TParametresBase& p = *ParametresBase();
  const TParametresEtablissement& e = ParametresEtablissement;
  const TypeVersionBase& v = VersionPreferencesCourante;

  // Starts at zero, so the words that are never set below, such as those at offsets 16 and 24, are
  // stored as 0.
  Byte entete[TailleEntetePreferences] = {};
  // `offset` counts bytes, not words. The value is cut to 16 bits, so only 0 to 65535 comes back
  // unchanged.
  auto mot = [&](Integer offset, Integer valeur) { PutLE16(entete + offset, Word(valeur)); };
  mot(0, v.Majeur);
  mot(2, v.Mineur);
  mot(4, v.Release);
  mot(6, b.PlacesParJour);
  mot(8, b.JoursParSemaine());
  mot(10, b.HeuresParJour);
  mot(12, p.JoursOuvres().Jours());
  mot(14, e.PlaceDemiJournee);
  mot(18, e.EspacementMinimumClasse);
  mot(20, e.EspacementMinimumProfesseur);
  mot(22, v.Build);
  mot(28, e.ApportProfesseurAnnuel ? 1 : 0);
  mot(32, e.NombreMoisProfesseurParDefaut);
  mot(34, b.DemiPension.Active ? 1 : 0);
  mot(36, b.DemiPension.PremierePlace);
  mot(38, b.DemiPension.DernierePlace);
  mot(40, b.DemiPension.DureeService);
  // Stored inverted, so that 0 (the value of blocks that never set it)
  // means on.
  mot(42, b.RecalculEffectifs ? 0 : 1);
  mot(44, e.RegroupementAutourDP ? 1 : 0);
  mot(46, b.ValeurAffichageAncienne);
  mot(48, e.GestionParEleves ? 1 : 0);
  mot(50, e.GestionEffectif ? 1 : 0);

  TEcrivain w(flux);
  w.Octets(entete, TailleEntetePreferences);
  // These seven values lie directly behind the header, and LireEntete, not LireCorps, takes them
  // back in this order.
  w.Mot32(Cardinal(e.ApportProfesseurParDefaut));
  w.Mot32(Cardinal(e.SeuilHSSProfesseur));
  w.Mot32(Cardinal(e.MaxHSSProfesseur));
  w.Mot32(Cardinal(e.SeuilHSAProfesseur));
  w.Mot32(Cardinal(e.MaxHSAProfesseur));
  w.Mot32(Cardinal(e.CycleT1Professeur));
  w.Mot32(Cardinal(e.T3MinHSProfesseur));
  w.Double(p.PremiereDate());
  // Seven bytes give 56 bits, one for each week number, with bit 0 standing for no week.
  w.Octets(p.DomaineVerrouillage().Octets, 7);
  w.Double(b.Verification.DerniereVerification);
  w.Double(b.Verification.DerniereReparation);
  Byte erreurs[4];
  PutLE16(erreurs, b.Verification.ErreursCours);
  PutLE16(erreurs + 2, b.Verification.ErreursRessources);
  w.Octets(erreurs, 4);
  // The reader expects exactly one start and one end label per place, with no count stored. Places
  // beyond the label arrays therefore get an empty label instead of being left out: 48 places
  // always make 96 labels, or 864 bytes.
  for (Integer place = 0; place < b.PlacesParJour; ++place) {
    const size_t i = size_t(place);
    EcrireLibelle(w, i < b.LibellesDebut.size() ? b.LibellesDebut[i] : TLibelleHeure{});
    EcrireLibelle(w, i < b.LibellesFin.size() ? b.LibellesFin[i] : TLibelleHeure{});
  }
  // The unit counters are merged into a copy, so writing leaves the block object's own array
  // alone.
  std::array<Cardinal, NombreCompteursBase> compteurs = b.Compteurs;
  CopierCompteursDesUnites(compteurs);
  for (Cardinal c : compteurs) w.Mot32(c);
  w.Octet(b.DemiPension.GenresRessources);
  w.Texte(NomCompletWeb(p.RepertoireWeb));
  w.Booleen(p.SurlignerModificationsWeb());
  w.ChaineCourte(e.NomEtablissement, 255);
  // The server folders are stored without their surrounding blanks.
  p.SauvegardeServeur.Repertoire = Trim(p.SauvegardeServeur.Repertoire);
  // The trimmed folders also replace those in the live parameters, so memory and file agree after
  // a write.
  p.ArchivageServeur.Repertoire = Trim(p.ArchivageServeur.Repertoire);
  w.Booleen(p.SauvegardeServeur.Active);
  w.Mot32(Cardinal(p.SauvegardeServeur.Intervalle));
  w.Texte(p.SauvegardeServeur.Repertoire);
  w.Double(p.SauvegardeServeur.ProchaineSauvegarde);
  w.Booleen(p.ArchivageServeur.Active);
  w.Double(p.ArchivageServeur.Heure);
  w.Mot32(Cardinal(p.ArchivageServeur.Nombre));
  w.Texte(p.ArchivageServeur.Repertoire);
  w.Double(p.ArchivageServeur.ProchainArchivage);
  w.Booleen(p.ClotureAutomatique());
  w.Booleen(e.ConserverTrace);
  w.Mot32(Cardinal(e.JoursConservationJournal));
  // The sites write their own part. It must be TailleParametresSites bytes long, because LireSuite
  // takes that many without reading a length.
  SitesInstance()->EcrireParametres(flux);
  w.Booleen(p.SauvegardeActive());
  w.Texte(p.RepertoireSauvegarde());
  w.Mot32(Cardinal(p.FrequenceSauvegarde()));
  w.Double(p.DateProchaineSauvegarde());
  w.Booleen(p.LienSelonAutresClasses());
  const BlocExportAutoVelbrik& x = p.ExportAuto();
  w.Texte(x.Repertoire);
  w.Booleen(x.Active);
  w.Octet(x.Moment);
  w.Double(x.Heure);
  w.Mot32(Cardinal(x.NombreHeures));
  w.Booleen(x.ConserverRegroupements);
  w.Booleen(p.ModulesEtCursus());
  w.Booleen(p.CFA());
  // A sized block of four zero bytes, never read back.
  w.Mot32(4);
  w.Mot32(0);
}

// Old blocks number the days from bit 0, the working days now start at bit 1. Monday to Saturday,
// 0x3F, becomes 0x7E; the cast drops what leaves the byte.
Byte ConvertirJoursOuvresAnciens(Byte stocke) { return Byte(stocke << 1); }

// --- reading ------------------------------------------------------------------------------

namespace {

// A block that ends before one of its fields, or holds a value no base can
// have; `Champ` names the field.
struct EBlocIncomplet {
  // Shown to the user inside the message of LirePreferencesBase, hence the readable wording given
  // by the callers.
  std::string Champ;
};

class TLecteur {
 public:
  explicit TLecteur(TStream& flux) : flux_(flux) {}

  Int64 Restant() const { return flux_.Remaining(); }
  // The length is checked before the stream is touched, so a short block ends in EBlocIncomplet
  // with the field's name. A length of zero reads nothing.
  void Lire(void* p, Int64 n, const char* champ) {
    if (n < 0 || Restant() < n) throw EBlocIncomplet{champ};
    if (n > 0) flux_.ReadBuffer(p, Integer(n));
  }
  // Makes the same check as Lire, so that a skip cannot move past the end and leave the error to a
  // later, unrelated field.
  void Sauter(Int64 n, const char* champ) {
    if (n < 0 || Restant() < n) throw EBlocIncomplet{champ};
    flux_.Seek(n, TSeekOrigin::soCurrent);
  }
  Byte Octet(const char* champ) {
    Byte b = 0;
    Lire(&b, 1, champ);
    return b;
  }
  bool Booleen(const char* champ) { return Octet(champ) != 0; }
  Cardinal Mot32(const char* champ) {
    Byte b[4];
    Lire(b, 4, champ);
    return GetLE32(b);
  }
  // Takes the 32 bits as a signed number: 0xFFFFFFFF comes back as the -1 that the writer's cast
  // turned into it.
  Integer Entier(const char* champ) { return Integer(Mot32(champ)); }
  Word Mot16(const char* champ) {
    Byte b[2];
    Lire(b, 2, champ);
    return GetLE16(b);
  }
  double Double(const char* champ) {
    Byte b[8];
    Lire(b, 8, champ);
    return GetLEDouble(b);
  }
  std::string Texte(const char* champ) {
    // A length of 0x80000000 or more becomes negative here and is refused by the test below.
    const Integer n = Integer(Mot32(champ));
    // Checked against the bytes left before anything is allocated.
    if (n < 0 || Restant() < n) throw EBlocIncomplet{champ};
    std::string s(size_t(n), '\0');
    Lire(s.data(), n, champ);
    return s;
  }
  // A length byte and `n` character bytes; a length beyond `n` is cut.
  std::string ChaineCourte(Integer n, const char* champ) {
    std::vector<Byte> b(size_t(n) + 1);
    Lire(b.data(), n + 1, champ);
    return std::string(reinterpret_cast<const char*>(b.data()) + 1, std::min<size_t>(b[0], size_t(n)));
  }

 private:
  TStream& flux_;
};

// The version as read compared with a release, on three numbers.
class TVersionLue {
 public:
  // Only a reference is kept, so the version object must outlive this one. In LirePreferencesBase
  // it lies in the TContenu being filled.
  explicit TVersionLue(const TypeVersionBase& v) : v_(v) {}
  // Strictly before: for a 3.1.6 block Avant(3, 1, 6) is false and Depuis(3, 1, 6) true, so paired
  // tests on the same release neither overlap nor leave a gap.
  bool Avant(Integer majeur, Integer mineur, Integer release) const {
    const Integer n[3] = {majeur, mineur, release};
    return VersionInferieure(v_, n, 3);
  }
  bool Depuis(Integer majeur, Integer mineur, Integer release) const { return !Avant(majeur, mineur, release); }

 private:
  const TypeVersionBase& v_;
};

// Everything the block sets, gathered before anything is applied.
struct TContenu {
  // The initial values matter: a field that the block's version lacks reaches the live objects as
  // it stands here, unless LirePreferencesBase or one of the reading functions gives it another
  // value.
  TBlocPreferencesBase Bloc;
  TParametresEtablissement Etablissement;
  Byte JoursOuvres = JoursOuvresParDefaut;
  TDateTime PremiereDate = 0;
  TypeDomaineHebdomadaire Verrouillage;
  TNomFichierCompletHTML Web;
  bool SurlignerWeb = false;
  ParametresSauvegardeServeur SauvegardeServeur;
  ParametresArchivageServeur ArchivageServeur;
  bool ClotureAutomatique = false;
  // Stays false for blocks without site settings; Appliquer then has the sites set their defaults.
  bool SitesLus = false;
  Byte Sites[TailleParametresSites] = {};
  bool SauvegardeActive = false;
  std::string RepertoireSauvegarde;
  Integer FrequenceSauvegarde = 0;
  TDateTime ProchaineSauvegarde = 0;
  bool LienSelonAutresClasses = false;
  BlocExportAutoVelbrik ExportAuto;
  bool ModulesEtCursus = false;
  bool CFA = false;
  // Both maxima stay 0 except in the few old versions that store them.
  Integer MaxT1Semaine = 0;
  Integer MaxT1Cycle = 0;
};

TLibelleHeure LireLibelleHeure(TLecteur& l, const TVersionLue& v, bool drapeau) {
  TLibelleHeure h;
  h.Texte = l.ChaineCourte(6, "libellés d'heures");
  // Labels before 3.0.0 have no flag bytes, so the caller's `drapeau` serves for both screen and
  // print. Reading two bytes here would shift all the labels that follow.
  if (v.Avant(3, 0, 0)) {
    h.Ecran = h.Impression = drapeau;
  } else {
    h.Ecran = l.Booleen("libellés d'heures");
    h.Impression = l.Booleen("libellés d'heures");
  }
  // Turns a padded " 8h00" into "08h00".
  if (!h.Texte.empty() && h.Texte[0] == ' ') h.Texte[0] = '0';
  return h;
}

// Record counters of the older layouts: the i-th value read goes to the
// counter given (-1: dropped).
struct TPlageCompteurs {
  // {5, 7, 8} copies the values read at 5 to 11 into the counters 8 to 14.
  Integer Source, Nombre, Cible;
};

void LireCompteurs(TLecteur& l, const TVersionLue& v, std::array<Cardinal, NombreCompteursBase>& c) {
  c.fill(0);
  // These blocks hold no counters; nothing is read and all stay at zero.
  if (v.Avant(3, 0, 0)) return;
  // A position that no range covers is read and dropped, like value 4 here. Values 16 and 17
  // change places, going to counters 26 and 25.
  static const TPlageCompteurs v30[] = {{0, 4, 0}, {5, 7, 8}, {12, 4, 17}, {16, 1, 26}, {17, 1, 25},
                                        {18, 4, 27}, {22, 2, 32}, {24, 1, 35}};
  static const TPlageCompteurs v317[] = {{0, 4, 0}, {5, 7, 8}, {12, 4, 17}, {17, 1, 26},
                                         {18, 3, 23}, {21, 4, 27}, {25, 4, 32}};
  static const TPlageCompteurs v3199[] = {{0, 4, 0}, {4, 3, 5}, {8, 7, 8}, {15, 4, 17},
                                          {19, 5, 22}, {24, 4, 27}, {28, 7, 32}};
  static const TPlageCompteurs v406[] = {{0, 8, 0}, {9, 7, 8}, {16, 4, 17}, {20, 5, 22}, {25, 4, 27}, {29, 7, 32}};
  static const TPlageCompteurs v4099[] = {{0, NombreCompteursBase, 0}};
  struct TDisposition {
    Integer Nombre;
    const TPlageCompteurs* Plages;
    size_t NombrePlages;
  };
  TDisposition d{};
  // The first test that holds decides, so the limits must stay in rising order. A 3.1.50 block
  // fails the first, passes the second and has 29 values.
  if (v.Avant(3, 1, 7))
    d = {25, v30, std::size(v30)};
  else if (v.Avant(3, 1, 99))
    d = {29, v317, std::size(v317)};
  else if (v.Avant(4, 0, 6))
    d = {35, v3199, std::size(v3199)};
  else if (v.Avant(4, 0, 99))
    d = {36, v406, std::size(v406)};
  else
    d = {NombreCompteursBase, v4099, std::size(v4099)};
  // All the stored values are read before any is placed, so the stream ends up at the right spot
  // even when some are dropped.
  std::vector<Cardinal> lus(size_t(d.Nombre));
  for (Cardinal& x : lus) x = l.Mot32("compteurs des tables");
  for (size_t i = 0; i < d.NombrePlages; ++i)
    for (Integer k = 0; k < d.Plages[i].Nombre; ++k) c[size_t(d.Plages[i].Cible + k)] = lus[size_t(d.Plages[i].Source + k)];
}

// The web-publication data of bases 3.1.2 to 3.1.98, read and dropped.
void SauterAnciennePublication(TLecteur& l, const TVersionLue& v) {
  // The size depends on the release: 1319 bytes at first, 1352 from 3.1.4 and 1358 from 3.1.6.
  Int64 taille = 7 + 1 + 1 + 1 + 256 + 1 + 256 + 256 + 256 + 7 + 21 + 256;
  if (v.Depuis(3, 1, 4)) taille += 7 + 7 + 1 + 1 + 1 + 4 + 4 + 4 + 4;
  if (v.Depuis(3, 1, 6)) taille += 6;
  l.Sauter(taille, "ancienne publication web");
  const Cardinal nombre = l.Mot32("ancienne table de publication");
  const Cardinal taille1 = l.Mot32("ancienne table de publication");
  // The records were read 8 bytes at a time; a table cut short was
  // stepped over by its declared record size.
  const Int64 lu = Int64(nombre) * 8;
  // Ten records are skipped as 80 bytes if that many are left, otherwise as ten times the declared
  // size; Sauter refuses the block if that does not fit either.
  l.Sauter(l.Restant() >= lu ? lu : Int64(nombre) * taille1, "ancienne table de publication");
}

// `h` is the header, already in memory, while `l` stands just behind it. Reads through `l` must
// therefore keep the stored order, whereas header words can be taken in any order. LireCorps goes
// on from where this stops.
void LireEntete(TLecteur& l, TContenu& c, const Byte* h, const TVersionLue& v) {
  auto mot = [&](Integer offset) { return Integer(GetLE16(h + offset)); };
  TBlocPreferencesBase& b = c.Bloc;
  TParametresEtablissement& e = c.Etablissement;
  b.PlacesParJour = mot(6);
  // The days of the grid are its working days (word 12); word 8 holds their
  // count, 7 in the blocks of older writers whatever their working days.
  const Integer jours = mot(8);
  b.HeuresParJour = mot(10);
  // Only a grid the time-grid dialog can make: 1 to 7 days, 2 to 24 hours
  // of 1, 2, 4 or 6 places (so at most 144 places a day, within the label
  // arrays, and 1008 a week); any other is a damaged block.
  const Integer pph = b.PlacesParHeure();
  const bool pasValide = pph != 1 && pph != 2 && pph != 4 && pph != 6;
  // The last test refuses a count of places that does not divide evenly: 50 places over 12 hours
  // match none of 12, 24, 48 or 72. LireCorps relies on these limits when it loops over the
  // places.
  if (jours < 1 || jours > 7 || b.HeuresParJour < 2 || b.HeuresParJour > 24 || pasValide ||
      b.PlacesParJour != b.HeuresParJour * pph)
    throw EBlocIncomplet{
        Format("grille horaire de %d jours, %d heures, %d places par jour", {jours, b.HeuresParJour, b.PlacesParJour})};
  e.PlaceDemiJournee = mot(14);
  if (v.Avant(3, 0, 0)) {
    // Working days stay as they are.
  } else if (v.Avant(4, 0, 99)) {
    c.JoursOuvres = ConvertirJoursOuvresAnciens(Byte(mot(12)));
  } else {
    c.JoursOuvres = Byte(mot(12));
  }
  // A week without a working day has no place at all (the working days keep
  // the bits of Monday to Saturday only, TJoursOuvres::ModifierJoursOuvres).
  if (NombreJoursDansEnsemble(Byte(c.JoursOuvres & 0x7E)) == 0)
    throw EBlocIncomplet{"grille horaire sans jour ouvré"};
  // A half-day place equal to the number of places is kept; only a larger one falls back to the
  // middle, for instance 60 in a day of 48 gives 24.
  if (e.PlaceDemiJournee > b.PlacesParJour) e.PlaceDemiJournee = b.PlacesParJour / 2;
  e.EspacementMinimumClasse = mot(18);
  e.EspacementMinimumProfesseur = v.Depuis(3, 0, 5) ? mot(20) : 0;
  e.GestionParEleves = v.Depuis(3, 1, 99) && mot(48) != 0;
  // Blocks older than 4.0.3 do not have this word and count as managing headcounts.
  e.GestionEffectif = v.Depuis(4, 0, 3) ? mot(50) != 0 : true;

  // Teachers' contributions and services.
  if (v.Avant(2, 0, 86)) {
    e.ApportProfesseurParDefaut = mot(12) * 52;
    return;
  }
  e.ApportProfesseurAnnuel = mot(28) == 1;
  if (v.Avant(2, 0, 91)) {
    e.ApportProfesseurParDefaut = mot(12);
  } else {
    if (v.Depuis(3, 0, 0)) {
      b.DemiPension.Active = mot(34) == 1;
      b.DemiPension.PremierePlace = Word(mot(36));
      b.DemiPension.DernierePlace = Word(mot(38));
      b.DemiPension.DureeService = Word(mot(40));
      // Undoes the inversion made on writing; only the lowest bit counts.
      b.RecalculEffectifs = (mot(42) & 1) == 0;
      e.RegroupementAutourDP = mot(44) == 1;
      b.ValeurAffichageAncienne = Word(mot(46));
    }
    e.ApportProfesseurParDefaut = l.Entier("apport par défaut des professeurs");
    if (v.Avant(3, 1, 6)) l.Sauter(4, "apport par défaut des professeurs");
  }
  // A later release may be tested ahead of an earlier one here because this value comes from the
  // header and does not move the stream.
  if (v.Depuis(2, 0, 104)) e.NombreMoisProfesseurParDefaut = mot(32);
  if (v.Depuis(2, 0, 94)) e.SeuilHSSProfesseur = l.Entier("seuil des heures supplémentaires");
  if (v.Depuis(2, 0, 96)) {
    e.MaxHSSProfesseur = l.Entier("maximum des heures supplémentaires");
    e.SeuilHSAProfesseur = l.Entier("seuil des heures supplémentaires annuelles");
    e.MaxHSAProfesseur = l.Entier("maximum des heures supplémentaires annuelles");
    // The base-wide T1 maxima of the teachers' statuses of old bases.
    if (v.Depuis(2, 0, 108) && v.Avant(3, 1, 6)) c.MaxT1Semaine = l.Entier("maximum T1 hebdomadaire");
    // A 3.1.5 block holds both maxima, a 2.0.100 block only this one, a 3.1.6 block neither.
    if (v.Avant(3, 1, 6)) c.MaxT1Cycle = l.Entier("maximum T1 du cycle");
    e.CycleT1Professeur = l.Entier("cycle T1");
    if (v.Depuis(2, 0, 98)) e.T3MinHSProfesseur = l.Entier("minimum T3");
  }
}

void LireCorps(TLecteur& l, TContenu& c, const TVersionLue& v) {
  TBlocPreferencesBase& b = c.Bloc;
  if (v.Avant(3, 0, 0)) l.Sauter(172, "ancien en-tête");
  c.PremiereDate = l.Double("première date");
  if (v.Avant(2, 0, 77)) {
    // No locked weeks.
  } else if (v.Avant(2, 0, 93)) {
    // Here the lock is a date, not a set of weeks. A date 75 days after the first one gives 75 /
    // 7, cut to 10, and locks weeks 1 to 10; a date less than a week after it locks none.
    const double d = l.Double("semaines verrouillées");
    const Integer n = Integer((d - c.PremiereDate) / 7);
    if (n > 0) c.Verrouillage.InclureIntervalle(1, std::min<Integer>(n, 52));
  } else {
    l.Lire(c.Verrouillage.Octets, 7, "semaines verrouillées");
  }
  if (v.Depuis(3, 1, 0) && v.Avant(4, 0, 99)) l.Sauter(7, "anciens réglages");
  // With the line above, blocks from 3.1.0 to 4.0.98 skip 21 bytes, earlier ones 14, and those
  // from 4.0.99 none.
  if (v.Avant(4, 0, 99)) l.Sauter(14, "anciens réglages");
  if (v.Depuis(3, 1, 1)) {
    b.Verification.DerniereVerification = l.Double("dernière vérification");
    b.Verification.DerniereReparation = l.Double("dernière vérification");
    b.Verification.ErreursCours = l.Mot16("dernière vérification");
    b.Verification.ErreursRessources = l.Mot16("dernière vérification");
  }
  const Integer pph = b.PlacesParHeure();
  b.LibellesDebut.clear();
  b.LibellesFin.clear();
  for (Integer p = 0; p < b.PlacesParJour; ++p) {
    // The flag passed is used only for blocks before 3.0.0. With 4 places an hour, the start
    // labels of places 0, 4, 8 and so on are shown, and of the end labels only the day's last.
    b.LibellesDebut.push_back(LireLibelleHeure(l, v, pph > 0 && p % pph == 0));
    b.LibellesFin.push_back(LireLibelleHeure(l, v, p == b.PlacesParJour - 1));
  }
  if (v.Avant(2, 0, 12)) l.Sauter(36, "anciens libellés");
  LireCompteurs(l, v, b.Compteurs);
}

void LireSuite(TLecteur& l, TContenu& c, const TVersionLue& v) {
  TBlocPreferencesBase& b = c.Bloc;
  TParametresEtablissement& e = c.Etablissement;
  // Blocks before 3.0.5 lack this byte, so the fixed value is used and nothing is read.
  b.DemiPension.GenresRessources = v.Avant(3, 0, 5) ? 29 : l.Octet("genres de la demi-pension");
  if (v.Depuis(3, 0, 7)) {
    const std::string nom = l.Texte("fichier racine web");
    // A blank name keeps the default root file and an empty folder; any other is split into the
    // two parts that NomCompletWeb joined.
    if (!Trim(nom).empty()) {
      c.Web.Repertoire = ExtractFilePath(nom);
      c.Web.FichierRacine = ExtractFileName(nom);
    }
  }
  // The tests follow the order of the fields in the stream, not that of the releases: this option
  // came with 4.0.12 but lies before the establishment's name of 3.0.13.
  if (v.Depuis(4, 0, 12)) c.SurlignerWeb = l.Booleen("option du fichier racine web");
  if (v.Depuis(3, 0, 13)) e.NomEtablissement = l.ChaineCourte(255, "nom de l'établissement");
  if (v.Depuis(3, 0, 31)) {
    ParametresSauvegardeServeur& s = c.SauvegardeServeur;
    s.Active = l.Booleen("sauvegarde du serveur");
    s.Intervalle = l.Entier("sauvegarde du serveur");
    if (s.Intervalle == 0) s.Intervalle = 1;
    s.Repertoire = Trim(l.Texte("sauvegarde du serveur")).substr(0, 255);
    s.ProchaineSauvegarde = l.Double("sauvegarde du serveur");
    ParametresArchivageServeur& a = c.ArchivageServeur;
    a.Active = l.Booleen("archivage du serveur");
    a.Heure = l.Double("archivage du serveur");
    a.Nombre = l.Entier("archivage du serveur");
    a.Repertoire = Trim(l.Texte("archivage du serveur")).substr(0, 255);
    a.ProchainArchivage = l.Double("archivage du serveur");
  }
  if (v.Depuis(3, 1, 2) && v.Avant(3, 1, 99)) SauterAnciennePublication(l, v);
  if (v.Depuis(4, 0, 5)) {
    c.ClotureAutomatique = l.Booleen("clôture automatique");
    e.ConserverTrace = l.Booleen("journal");
    e.JoursConservationJournal = l.Entier("journal");
  }
  if (v.Depuis(4, 0, 7) && v.Avant(4, 0, 99)) l.Sauter(1, "anciens réglages");
  if (v.Depuis(4, 0, 99)) {
    // Kept as raw bytes until Appliquer, so the sites are not touched if a later field turns out
    // to be missing.
    l.Lire(c.Sites, TailleParametresSites, "paramètres des sites");
    c.SitesLus = true;
    c.SauvegardeActive = l.Booleen("sauvegarde automatique");
    c.RepertoireSauvegarde = l.Texte("sauvegarde automatique");
    c.FrequenceSauvegarde = l.Entier("sauvegarde automatique");
    c.ProchaineSauvegarde = l.Double("sauvegarde automatique");
    c.LienSelonAutresClasses = l.Booleen("lien selon les autres classes");
  } else {
    // Older blocks have no automatic backup: it starts on, every hour, in
    // the base's own folder (an empty folder), the first one an hour on.
    c.SauvegardeActive = true;
    c.FrequenceSauvegarde = 0;
    c.ProchaineSauvegarde = Now() + 1.0 / 24;
  }
  if (v.Depuis(5, 0, 4)) {
    BlocExportAutoVelbrik& x = c.ExportAuto;
    x.Repertoire = l.Texte("export automatique").substr(0, 255);
    x.Active = l.Booleen("export automatique");
    x.Moment = l.Octet("export automatique");
    x.Heure = l.Double("export automatique");
    x.NombreHeures = l.Entier("export automatique");
    // Before 6.0.5 the export settings end one byte earlier, and the option counts as on.
    x.ConserverRegroupements = v.Depuis(6, 0, 5) ? l.Booleen("export automatique") : true;
  }
  if (v.Depuis(5, 0, 6)) c.ModulesEtCursus = l.Booleen("modules et cursus");
  if (v.Depuis(5, 0, 99)) c.CFA = l.Booleen("gestion CFA");
}

void Appliquer(TContenu& c) {
  // The grid first: the defaults computed below ask it for the places of a day.
  BlocPreferencesBase = c.Bloc;
  TParametresBase& p = *ParametresBase();
  ParametresEtablissement = c.Etablissement;
  // Called on the working days themselves, which bypasses the treatment and signal of
  // TParametresBase::ModifierJoursOuvres. The two global counts must then be set here.
  p.JoursOuvres().ModifierJoursOuvres(c.JoursOuvres);
  NombreJoursOuvresGlobal = p.NombreJoursOuvres();
  DernierRangJourOuvreGlobal = NombreJoursOuvresGlobal - 1;
  // Written directly because ModifierPremiereDate would empty the locked weeks, remove public
  // holidays and signal a change, none of which belongs to loading.
  A::PremiereDate(p) = c.PremiereDate;
  A::Verrouillage(p) = c.Verrouillage;
  p.RepertoireWeb = c.Web;
  A::SurlignerWeb(p) = c.SurlignerWeb;
  p.SauvegardeServeur = c.SauvegardeServeur;
  p.ArchivageServeur = c.ArchivageServeur;
  A::ClotureAutomatique(p) = c.ClotureAutomatique;
  if (c.SitesLus)
    SitesInstance()->LireParametres(c.Sites);
  else
    SitesInstance()->InitialiserParametres();
  A::SauvegardeActive(p) = c.SauvegardeActive;
  A::RepertoireSauvegarde(p) = c.RepertoireSauvegarde;
  A::FrequenceSauvegarde(p) = c.FrequenceSauvegarde;
  A::ProchaineSauvegarde(p) = c.ProchaineSauvegarde;
  A::LienSelonAutresClasses(p) = c.LienSelonAutresClasses;
  A::ExportAuto(p) = c.ExportAuto;
  A::ModulesEtCursus(p) = c.ModulesEtCursus;
  A::CFA(p) = c.CFA;
  // Placed after the assignments, so that a base just loaded does not count as modified; it also
  // clears the working days' flag.
  p.MarquerModifie(false);
  // Assigned for every block, so the zeros of a newer one replace what an older base left behind.
  MaxT1SemaineAnciennesBases = c.MaxT1Semaine;
  MaxT1CycleAnciennesBases = c.MaxT1Cycle;
  const std::array<Cardinal, NombreCompteursBase>& n = BlocPreferencesBase.Compteurs;
  // Hands the four counters back to the units that own them, the reverse of
  // CopierCompteursDesUnites.
  CompteurIdentifiantsEleves = n[CompteurEleves];
  CompteurIdentifiantsSites = n[CompteurSites];
  CompteurIdentifiantsTrajets = n[CompteurTrajets];
  CompteurIdentifiantsRessources = n[CompteurRessources];
}

// Records why the reading stopped and returns false, so that a caller can refuse and leave in one
// statement.
bool Refuser(Byte raison) {
  LectureInterrompue = true;
  RaisonLectureInterrompue = raison;
  return false;
}

bool RefuserAvecMessage(const std::string& texte) {
  AfficherMessageSkin(true, texte, TraduireCle("SupPrefeErreur"), 0, 0x08, nullptr);
  return Refuser(6);
}

}  // namespace

bool LirePreferencesBase(TStream& flux) {
  TLecteur l(flux);
  // An empty stream gets its own message instead of being reported as an incomplete header.
  if (l.Restant() <= 0) return RefuserAvecMessage(TraduireCle("SupPrefeLectureImpossibleFichierSMPVide"));
  TContenu c;
  // What the block does not hold keeps the values of a new base, except the
  // server settings, which the base file's name gave.
  c.Etablissement.NomEtablissement = NomEtablissementParDefaut;
  c.PremiereDate = ParametresBase()->PremiereDate();
  c.JoursOuvres = ParametresBase()->JoursOuvres().Jours();
  c.SauvegardeServeur = ParametresBase()->SauvegardeServeur;
  c.ArchivageServeur = ParametresBase()->ArchivageServeur;
  try {
    Byte entete[TailleEntetePreferences];
    l.Lire(entete, TailleEntetePreferences, "en-tête");
    TypeVersionBase& version = c.Bloc.Version;
    version.Majeur = GetLE16(entete);
    version.Mineur = GetLE16(entete + 2);
    version.Release = GetLE16(entete + 4);
    const TVersionLue v(version);
    // The build number is read only once the other three are known, since they decide whether the
    // header has it; `v` already refers to this same object.
    version.Build = v.Depuis(3, 1, 1) ? GetLE16(entete + 22) : 0;
    // Tested before LireEntete, so this block is refused for its version and not for a grid that
    // cannot be read.
    if (version.Majeur == 1) return Refuser(4);
    const Integer courante[3] = {VersionPreferencesCourante.Majeur, VersionPreferencesCourante.Mineur,
                                 VersionPreferencesCourante.Release};
    // With 6.0.7 as the current version this is 6.0.8: 6.0.7 passes whatever its build, 6.0.8 and
    // 6.1.0 are refused.
    const Integer suivante[3] = {courante[0], courante[1], courante[2] + 1};
    if (!VersionInferieure(version, suivante, 3)) return Refuser(3);
    LireEntete(l, c, entete, v);
    LireCorps(l, c, v);
    // The version is announced before the check on the files, which depends on it, and before the
    // rest of the block is read.
    ServicesPreferencesBase.ChangerVersion(version);
    if (!ServicesPreferencesBase.FichiersPresents(version)) return Refuser(6);
    LireSuite(l, c, v);
  } catch (const EBlocIncomplet& e) {
    return RefuserAvecMessage(Format(TraduireCle("SupPrefeBlocIncomplet"), {e.Champ}));
  }
  Appliquer(c);
  return true;
}
