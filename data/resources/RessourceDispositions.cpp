// The stored layouts of the resource table (".RES") and their conversions.
// Every layout is one row of field offsets (-1: the layout lacks the field);
// one reader serves them all, with the few rules that differ by layout
// (old teacher names, statuses found by ratio, headcount by base setting).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "data/resources/EcransHooks.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "netlib/NetBase.h"
#include "platform/ByteOrder.h"
#include "platform/Exceptions.h"
#include "platform/ResourceStrings.h"
#include "platform/SysUtils.h"

// Turns the stored bytes of a resource into a TFicheRessource whatever layout they were saved in,
// and writes records back in the table's last layout alone. LireRessourceStockee takes the rank of
// a layout, as listed by DispositionsRessource, reads the common fields, then branches on the kind
// found there: teacher, room or group. Links to other tables are stored as addresses, which the
// callbacks in ReferencesRessource turn into record numbers on reading and back on writing.
// Reading also touches session state: it advances the identifier counter and can mark the data as
// modified.
Q_RESOURCESTRING(SRessourceRapportHorsLimites,
                 "Table des ressources : le rapport T2/T1 d'un enseignant (%d centièmes) est hors limites, "
                 "le fichier est refusé");

namespace {

// Offsets in one row may coincide, because the bytes after the common fields serve each kind
// differently: in the last layout, 188 holds a teacher's T1, a room's protection or a group's
// cursus. The kind must be known before any of these is read.
struct TDispositionRessource {
  TDispositionStockee Version;
  // Nom and Code default to 0 and 31, one length byte and 30 characters apart, so rows that leave
  // them alone store the name first.
  Integer IdExterne = -1, Nom = 0, Code = 31, Partition = -1, Effectif = -1, EffectifParEleves = -1,
          EffectifCalcule = -1, HorsEnseignement = -1, Publiee = -1, MaxJour = -1, MaxSemaine = -1,
          Semaines = -1, Proprietaire = -1, Identifiant = -1, Genre = -1, SlotA = -1;
  // teacher
  Integer T1 = -1, MaxT1Semaine = -1, MaxT1Cycle = -1, T2 = -1, T3 = -1, Mois = -1, Mensuel = -1, ModeHS = -1,
          Civilite = -1, Statut = -1, Rapport = -1, EchelleRapport = 1, MotDePasse = -1, Prenom = -1, EMail = -1,
          NomJeuneFille = -1, Adresse1 = -1, Adresse2 = -1, CodePostal = -1, Ville = -1, Fixe = -1, Portable = -1,
          Date = -1;
  // room: protection byte, owner kept with it (older layouts), site identifier
  Integer Protection = -1, ProprietaireSalle = -1, Site = -1;
  bool ProtectionDepuis2048 = false;  // read only for bases of 2.0.48 and later
  // groups, classes, parts
  Integer Cursus = -1, Liens = -1;
  bool SeparerNom = false;  // surname and first name in one text
};

using D = TDispositionRessource;

// Starts a row with every offset at its default. Where only its Version is taken, the row keeps
// the offsets inherited from the one before.
D Seuil(Integer ma, Integer mi, Integer re, Integer taille, Integer composants = 3) {
  D d;
  d.Version.Seuil[0] = ma;
  d.Version.Seuil[1] = mi;
  d.Version.Seuil[2] = re;
  d.Version.Composants = composants;
  d.Version.Taille = taille;
  return d;
}

// The 560-byte layouts (from 4.0.9 on).
D Dispo560(Integer ma, Integer mi, Integer re, Integer composants) {
  D d = Seuil(ma, mi, re, 560, composants);
  // The external identifier takes a length byte and 80 characters, which puts Nom at 81 and Code
  // at 81 + 31 = 112.
  d.IdExterne = 0; d.Nom = 81; d.Code = 112; d.Partition = 132; d.Effectif = 140; d.EffectifCalcule = 144;
  d.Publiee = 152; d.HorsEnseignement = 153; d.MaxJour = 156; d.MaxSemaine = 160; d.Semaines = 164;
  d.Proprietaire = 171; d.Identifiant = 176; d.Genre = 180; d.SlotA = 184;
  // These seven values must stay in this order, 4 bytes apart: EcrireRessourceStockee writes them
  // in a loop that starts at T1.
  d.T1 = 188; d.MaxT1Semaine = 192; d.MaxT1Cycle = 196; d.T2 = 200; d.T3 = 204; d.Mois = 208; d.Mensuel = 212;
  d.ModeHS = 216; d.Civilite = 220; d.Statut = 224; d.MotDePasse = 228; d.Prenom = 259; d.EMail = 290;
  d.NomJeuneFille = 341; d.Adresse1 = 372; d.Adresse2 = 433; d.CodePostal = 494; d.Ville = 500; d.Fixe = 504;
  d.Portable = 525; d.Date = 552;
  d.Protection = 188; d.Site = 192; d.Cursus = 188; d.Liens = 192;
  return d;
}

// Teacher values: seven contiguous values from `bloc`.
void Bloc(D& d, Integer bloc) {
  // Bloc(d, 88) puts T1 at 88 and Mensuel at 112. Protection and Cursus move along because they
  // share the first bytes; ModeHS and Liens are left to the caller.
  d.T1 = bloc; d.MaxT1Semaine = bloc + 4; d.MaxT1Cycle = bloc + 8; d.T2 = bloc + 12; d.T3 = bloc + 16;
  d.Mois = bloc + 20; d.Mensuel = bloc + 24;
  d.Protection = bloc; d.Cursus = bloc;
}

// Most steps change only what moved since the previous row, so an edit to `d` reaches the
// following rows until `d` is assigned afresh. A row's position matters too, since readers name a
// layout by its rank.
std::vector<D> CreerDispositions() {
  std::vector<D> t;
  D d = Seuil(2, 0, 15, 76);
  d.Effectif = 48; d.Genre = 56; d.SlotA = 60; d.Civilite = 64; d.SeparerNom = true;
  t.push_back(d);
  d = Seuil(2, 0, 17, 80);
  d.Effectif = 48; d.HorsEnseignement = 56; d.Genre = 60; d.SlotA = 64; d.Civilite = 68; d.SeparerNom = true;
  t.push_back(d);
  D v86 = Seuil(2, 0, 86, 84);
  v86.Effectif = 48; v86.HorsEnseignement = 56; v86.MaxJour = 60; v86.Genre = 64; v86.SlotA = 68;
  v86.Civilite = 72; v86.Protection = 72; v86.ProprietaireSalle = 73; v86.ProtectionDepuis2048 = true;
  v86.Cursus = 72; v86.SeparerNom = true;
  t.push_back(v86);
  // The scale of 100 applies to this row alone; the next one sets it back to 1.
  d = v86; d.Version = Seuil(2, 0, 87, 84).Version; d.Rapport = 76; d.EchelleRapport = 100;
  t.push_back(d);
  d.Version = Seuil(2, 0, 91, 84).Version; d.EchelleRapport = 1;
  t.push_back(d);
  // T1 and T3 take the places on either side of the ratio at 76, and the civility moves to 84. T2
  // stays absent until v303, so for these rows the reader asks the status for it.
  d.Version = Seuil(2, 0, 92, 96).Version; d.T1 = 72; d.T3 = 80; d.Civilite = 84;
  t.push_back(d);
  d.Version = Seuil(2, 0, 96, 100).Version; d.Civilite = 88;
  t.push_back(d);
  d.Version = Seuil(2, 0, 104, 104).Version; d.T3 = 84; d.Civilite = 92;
  t.push_back(d);
  d.Version = Seuil(2, 0, 108, 116).Version; d.Mois = 92; d.Mensuel = 96; d.ModeHS = 100; d.Civilite = 104;
  d.ProtectionDepuis2048 = false;
  t.push_back(d);
  d.Version = Seuil(2, 0, 113, 120).Version; d.T3 = 88; d.Mois = 96; d.Mensuel = 100; d.ModeHS = 104;
  d.Civilite = 108;
  t.push_back(d);
  // The status is stored as a reference from here on, and the ratio is switched off.
  d.Version = Seuil(3, 0, 0, 120).Version; d.Statut = 112; d.Rapport = -1;
  t.push_back(d);
  // Begins again from the defaults, as the partition at 44 pushes the later fields along; Rapport
  // is thereby absent.
  D v303 = Seuil(3, 0, 3, 128);
  v303.Partition = 44; v303.Effectif = 52; v303.HorsEnseignement = 60; v303.MaxJour = 64; v303.MaxSemaine = 68;
  v303.Genre = 72; v303.SlotA = 76; v303.T1 = 80; v303.MaxT1Semaine = 84; v303.MaxT1Cycle = 88; v303.T2 = 92;
  v303.T3 = 96; v303.Mois = 104; v303.Mensuel = 108; v303.Protection = 80; v303.ProprietaireSalle = 81;
  v303.Cursus = 80; v303.ModeHS = 112; v303.Civilite = 116; v303.Statut = 120; v303.SeparerNom = true;
  t.push_back(v303);
  d = v303; d.Version = Seuil(3, 0, 31, 136).Version;
  d.Genre = 80; d.SlotA = 84; d.T1 = 88; d.MaxT1Semaine = 92; d.MaxT1Cycle = 96; d.T2 = 100; d.T3 = 104;
  d.Mois = 112; d.Mensuel = 116; d.Protection = 88; d.ProprietaireSalle = 89; d.Cursus = 88; d.ModeHS = 120;
  d.Civilite = 124; d.Statut = 128;
  t.push_back(d);
  // First name and password now have fields of their own, 31 bytes each, so names are no longer
  // split.
  d.Version = Seuil(3, 1, 6, 252).Version; d.SeparerNom = false;
  d.Semaines = 72; d.MotDePasse = 136; d.Prenom = 167; d.EMail = 198;
  t.push_back(d);
  d.Version = Seuil(3, 1, 14, 248, 4).Version;
  // Closes the gap between T3 and Mois: Mois goes from 112 to 108, and the fields after it also
  // move down by 4.
  Bloc(d, 88); d.ModeHS = 116; d.Civilite = 120; d.Statut = 124; d.MotDePasse = 132; d.Prenom = 163;
  d.EMail = 194;
  t.push_back(d);
  d.Version = Seuil(3, 1, 99, 256).Version;
  // The owner gets a place common to all kinds, right after the 7 bytes of weeks at 72, so the
  // room's own copy is switched off. This is also the first row with a stored identifier.
  d.ProprietaireSalle = -1; d.Proprietaire = 79; d.Identifiant = 84; d.Genre = 88; d.SlotA = 92; Bloc(d, 96);
  d.ModeHS = 124; d.Civilite = 128; d.Statut = 132; d.MotDePasse = 140; d.Prenom = 171; d.EMail = 202;
  t.push_back(d);
  d.Version = Seuil(4, 0, 3, 268).Version;
  d.Partition = 48; d.Effectif = 56; d.EffectifParEleves = 60; d.EffectifCalcule = 64; d.HorsEnseignement = 72;
  d.MaxJour = 76; d.MaxSemaine = 80; d.Semaines = 84; d.Proprietaire = 91; d.Identifiant = 96; d.Genre = 100;
  d.SlotA = 104; Bloc(d, 108); d.ModeHS = 136; d.Civilite = 140; d.Statut = 144; d.MotDePasse = 152;
  d.Prenom = 183; d.EMail = 214;
  t.push_back(d);
  d.Version = Seuil(4, 0, 6, 480).Version;
  // Only the preceding row has EffectifParEleves. Without this reset the offset 60 would be
  // inherited and read, although it now holds the computed headcount.
  d.EffectifParEleves = -1; d.Effectif = 56; d.EffectifCalcule = 60; d.HorsEnseignement = 68; d.MaxJour = 72;
  d.MaxSemaine = 76; d.Semaines = 80; d.Proprietaire = 87; d.Identifiant = 92; d.Genre = 96; d.SlotA = 100;
  Bloc(d, 104); d.ModeHS = 132; d.Civilite = 136; d.Statut = 140; d.MotDePasse = 148; d.Prenom = 179;
  d.EMail = 210; d.NomJeuneFille = 261; d.Adresse1 = 292; d.Adresse2 = 353; d.CodePostal = 414; d.Ville = 420;
  d.Fixe = 424; d.Portable = 445; d.Date = 472;
  t.push_back(d);
  d.Version = Seuil(4, 0, 9, 480).Version; d.Liens = 108;
  t.push_back(d);
  d = Dispo560(4, 0, 99, 3);
  // From the password to the mobile number, the teacher texts lie 4 bytes further on than in
  // Dispo560; Date does not move.
  d.Publiee = -1; d.HorsEnseignement = 152; d.Site = -1; d.MotDePasse = 232; d.Prenom = 263; d.EMail = 294;
  d.NomJeuneFille = 345; d.Adresse1 = 376; d.Adresse2 = 437; d.CodePostal = 498; d.Ville = 504; d.Fixe = 508;
  d.Portable = 529;
  t.push_back(d);
  d = Dispo560(5, 0, 99, 3);
  d.Publiee = -1; d.HorsEnseignement = 152;
  t.push_back(d);
  // Has to stay last, because EcrireRessourceStockee takes the final row as the layout it writes.
  t.push_back(Dispo560(0, 0, 0, 0));
  return t;
}

const std::vector<D>& Dispositions() {
  static const std::vector<D> t = CreerDispositions();
  return t;
}

const std::vector<TDispositionStockee>& Versions() {
  // Copied out so that the versions lie side by side, as a span requires, in the same order as the
  // rows. Being static, the vector outlives the spans handed out.
  static const std::vector<TDispositionStockee> v = [] {
    std::vector<TDispositionStockee> r;
    for (const D& d : Dispositions()) r.push_back(d.Version);
    return r;
  }();
  return v;
}

// A negative offset means that the layout lacks the field: the default is returned and the record
// is not touched.
Integer I32(const Byte* s, Integer o, Integer defaut = 0) { return o >= 0 ? GetLEInt32(s + o) : defaut; }
Byte B8(const Byte* s, Integer o, Byte defaut = 0) { return o >= 0 ? s[o] : defaut; }

// The target needs maximum + 1 bytes, the extra one for the length; all of them are cleared when
// the layout lacks the text.
void Texte(Byte* cible, Integer maximum, const Byte* s, Integer o, Integer maximumStocke) {
  if (o >= 0) CopierChaineCourte(cible, maximum, s + o, maximumStocke);
  else std::memset(cible, 0, std::size_t(maximum) + 1);
}

// An unset callback gives 0, the same answer as a reference that was not found.
Cardinal Chercher(const std::function<Cardinal(Integer)>& f, Integer adresse) { return f ? f(adresse) : 0; }
Integer Adresse(const std::function<Integer(Cardinal)>& f, Integer numero) {
  return f && numero > 0 ? f(Cardinal(numero)) : 0;
}

// A stored reference that was not found repairs the record: the session is
// marked modified when the base asks for it, so the record is saved again.
void ReferencePerdue() {
  if (BaseExiste(NumeroNetBaseCourante) && NetBaseNumero(NumeroNetBaseCourante)->Option(0)) {
    SignalerModificationDonnees();
  }
}

bool EstVersionDepuis(Integer ma, Integer mi, Integer re) {
  const Integer n[3] = {ma, mi, re};
  return !VersionInferieure(VersionBaseOuverte, n, 3);
}

}  // namespace

std::span<const TDispositionStockee> DispositionsRessource() { return Versions(); }

void SeparerNomProfesseur(const std::string& entree, std::string& nom, std::string& prenom) {
  // This copy, cut to 30 characters, is taken before `nom` is written, because the reader passes
  // one string as both input and `nom`.
  const std::string texte = entree.substr(0, 30);
  // The surname is the part in plain capitals. In "AB CD Ef" the scan stops at the f, the last
  // space before it is at 5, and the result is "AB CD" and "Ef".
  std::size_t i = 0;
  while (i < texte.size() && (texte[i] == ' ' || texte[i] == '-' || (texte[i] >= 'A' && texte[i] <= 'Z'))) ++i;
  nom = texte;
  prenom.clear();
  // No character ended the scan, so there is no first name to find and the whole text stays in
  // `nom`.
  if (i >= texte.size()) return;
  const std::size_t espace = texte.rfind(' ', i);
  if (espace == std::string::npos || espace >= i) return;
  std::size_t fin = espace;
  while (fin > 0 && texte[fin - 1] == ' ') --fin;
  if (fin == 0) return;  // only spaces before it
  nom = texte.substr(0, fin);
  prenom = texte.substr(espace + 1);
}

// Gives false only for a rank outside the table; a ratio out of range throws instead, with `f`
// partly filled. The buffer must hold the whole record of that layout.
bool LireRessourceStockee(std::size_t rang, const Byte* s, TFicheRessource& f, Integer numero) {
  const std::vector<D>& table = Dispositions();
  if (rang >= table.size()) return false;
  const D& d = table[rang];
  const TReferencesRessource& refs = ReferencesRessource;
  std::memset(static_cast<void*>(&f), 0, sizeof f);
  f.Adresse = numero;
  Texte(f.IdentifiantExterne, 80, s, d.IdExterne, 80);
  Texte(f.Nom, 30, s, d.Nom, 30);
  Texte(f.Code, 16, s, d.Code, 16);
  f.Genre = B8(s, d.Genre);
  const bool professeur = f.Genre == GenreProfesseur;
  const bool salle = f.Genre == GenreSalle;
  const bool groupe = f.Genre >= GenreGroupe && f.Genre <= GenrePartieOption;
  f.Partition = I32(s, d.Partition);
  // The setting is consulted only for a layout that stores both headcounts; the callback, when
  // set, takes precedence over the parameter.
  const bool parEleves = d.EffectifParEleves >= 0 && (refs.GestionParEleves ? refs.GestionParEleves()
                                                                            : ParametresEtablissement.GestionParEleves);
  f.EffectifSaisi = I32(s, parEleves ? d.EffectifParEleves : d.Effectif);
  f.EffectifCalcule = I32(s, d.EffectifCalcule);
  // Records from layouts without this field count as published.
  f.Publiee = B8(s, d.Publiee, 1);
  f.HorsEnseignement = f.Genre == GenrePartieTD ? B8(s, d.HorsEnseignement) : 0;
  f.MaxJour = I32(s, d.MaxJour);
  f.MaxSemaine = I32(s, d.MaxSemaine);
  if (d.Semaines >= 0) std::memcpy(f.SemainesModifiees.Octets, s + d.Semaines, 7);
  else f.SemainesModifiees = TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine);
  Texte(f.Proprietaire, 3, s, d.Proprietaire, 3);
  // Keeps the counter at or above every identifier read. With the counter at 40, a stored 57
  // raises it to 57, and the next record without an identifier gets 58.
  if (d.Identifiant >= 0) {
    f.Identifiant = Cardinal(I32(s, d.Identifiant));
    CompteurIdentifiantsRessources = std::max(CompteurIdentifiantsRessources, f.Identifiant);
  } else {
    f.Identifiant = ++CompteurIdentifiantsRessources;
  }
  // One stored field with three uses: a teacher's annual quota, a room's occurrences, or the
  // address of a group's calendar.
  const Integer slotA = I32(s, d.SlotA);
  if (professeur) {
    std::string nom = LireChaineCourte(f.Nom, 30), prenom;
    if (d.SeparerNom) {
      SeparerNomProfesseur(nom, nom, prenom);
      EcrireChaineCourte(f.Nom, 30, nom);
      EcrireChaineCourte(f.Prenom, 30, prenom);
      // These layouts store no password; the teacher's name is not taken
      // as one (a guessable default), so it stays empty until set.
    } else {
      Texte(f.Prenom, 30, s, d.Prenom, 30);
      Texte(f.MotDePasse, 30, s, d.MotDePasse, 30);
    }
    f.SlotC = slotA;  // annual service quota
    const Integer civilite = I32(s, d.Civilite);
    // With an empty name the civility is not looked up, so it is not reported as lost either.
    if (!nom.empty() && civilite != 0) {
      f.SlotA = Integer(Chercher(refs.Civilite, civilite));
      if (f.SlotA == 0) ReferencePerdue();
    }
    if (d.Statut >= 0) {
      f.SlotB = Integer(Chercher(refs.Statut, I32(s, d.Statut)));
      if (f.SlotB == 0) {
        ReferencePerdue();
        f.SlotB = refs.StatutDeRapport ? Integer(refs.StatutDeRapport(4887)) : 0;
      }
    } else if (d.Rapport >= 0) {
      // Scaled in 64 bits: a stored value whose scaled ratio no integer
      // holds is damage, and refuses the file.
      const Integer stocke = I32(s, d.Rapport);
      // With a scale of 100, a stored 50 becomes 5000, while 30,000,000 would become
      // 3,000,000,000, beyond the 32-bit limit of 2,147,483,647, and is refused.
      const Int64 rapport = Int64{stocke} * d.EchelleRapport;
      if (rapport < INT32_MIN || rapport > INT32_MAX)
        throw EReadError(Format(LoadResString(SRessourceRapportHorsLimites), {stocke}));
      f.SlotB = refs.StatutDeRapport ? Integer(refs.StatutDeRapport(rapport == 0 ? 4887 : Integer(rapport))) : 0;
    } else {
      f.SlotB = refs.StatutParDefaut ? Integer(refs.StatutParDefaut()) : 0;
    }
    // Without a stored T1, the annual quota set above in SlotC stands in.
    f.QuotaT1 = d.T1 >= 0 ? I32(s, d.T1) : f.SlotC;
    f.QuotaT3 = I32(s, d.T3);
    // A layout that lacks the number of months is read as 12.
    f.NombreMois = I32(s, d.Mois, 12);
    f.QuotaMensuel = I32(s, d.Mensuel);
    f.ModeHeuresSup = B8(s, d.ModeHS);
    if (d.T2 >= 0) {
      f.QuotaT2 = I32(s, d.T2);
      f.MaxT1Semaine = I32(s, d.MaxT1Semaine);
      f.MaxT1Cycle = I32(s, d.MaxT1Cycle);
    } else if (refs.ValeursStatut) {
      // Relies on SlotB and QuotaT1 being set already, since the callback is given both; moving
      // this up would hand it zeros.
      refs.ValeursStatut(Cardinal(f.SlotB), f.QuotaT1, f.QuotaT2, f.MaxT1Semaine, f.MaxT1Cycle);
    }
    Texte(f.EMail, 50, s, d.EMail, 50);
    Texte(f.NomJeuneFille, 30, s, d.NomJeuneFille, 30);
    Texte(f.Adresse1, 60, s, d.Adresse1, 60);
    Texte(f.Adresse2, 60, s, d.Adresse2, 60);
    Texte(f.CodePostal, 5, s, d.CodePostal, 5);
    const Integer ville = I32(s, d.Ville);
    f.Ville = ville != 0 ? Integer(Chercher(refs.Ville, ville)) : 0;
    Texte(f.Fixe, 20, s, d.Fixe, 20);
    Texte(f.Portable, 20, s, d.Portable, 20);
    f.Date = d.Date >= 0 ? GetLEDouble(s + d.Date) : 0.0;
  } else if (salle) {
    f.SlotA = slotA;  // occurrences
    // The layout alone does not settle this: rows flagged ProtectionDepuis2048 also need an open
    // base of at least 2.0.48, otherwise the byte is ignored.
    const bool protection = d.Protection >= 0 && (!d.ProtectionDepuis2048 || EstVersionDepuis(2, 0, 48));
    if (protection) {
      f.SlotB = B8(s, d.Protection);
      if (d.ProprietaireSalle >= 0) Texte(f.Proprietaire, 3, s, d.ProprietaireSalle, 3);
    }
    if (d.Site >= 0) f.SlotC = refs.SiteDIdentifiant ? refs.SiteDIdentifiant(I32(s, d.Site)) : 0;
    else f.SlotC = refs.SiteParDefaut ? refs.SiteParDefaut() : 0;
  } else if (groupe) {
    f.SlotA = Integer(Chercher(refs.Calendrier, slotA));
    // A group always ends up with a calendar: one that is not found is reported as lost and
    // replaced by 1.
    if (f.SlotA == 0) {
      ReferencePerdue();
      f.SlotA = 1;
    }
    const Integer cursus = I32(s, d.Cursus);
    // A stored 0 means no cursus and is not a lost reference, unlike for the calendar above.
    if (cursus != 0) {
      f.SlotB = Integer(Chercher(refs.Cursus, cursus));
      if (f.SlotB == 0) ReferencePerdue();
    }
    if (f.Genre == GenreClasse) f.SlotC = B8(s, d.Liens, 1);
  }
  return true;
}

// Counterpart of the reader for the last layout. Offsets are used without testing for -1, so a
// field written here must exist in that row; `s` must have room for TailleStockeeRessource bytes.
bool EcrireRessourceStockee(const TFicheRessource& f, Byte* s) {
  const TReferencesRessource& refs = ReferencesRessource;
  const D& d = Dispositions().back();
  // Clearing first leaves zeros in the bytes that the record's kind does not fill.
  std::memset(s, 0, TailleStockeeRessource);
  CopierChaineCourte(s + d.IdExterne, 80, f.IdentifiantExterne, 80);
  CopierChaineCourte(s + d.Nom, 30, f.Nom, 30);
  CopierChaineCourte(s + d.Code, 16, f.Code, 16);
  PutLEInt32(s + d.Partition, f.Partition);
  PutLEInt32(s + d.Effectif, f.EffectifSaisi);
  PutLEInt32(s + d.EffectifCalcule, f.EffectifCalcule);
  s[d.Publiee] = f.Publiee;
  s[d.HorsEnseignement] = f.Genre == GenrePartieTD ? f.HorsEnseignement : 0;
  PutLEInt32(s + d.MaxJour, f.MaxJour);
  PutLEInt32(s + d.MaxSemaine, f.MaxSemaine);
  std::memcpy(s + d.Semaines, f.SemainesModifiees.Octets, 7);
  CopierChaineCourte(s + d.Proprietaire, 3, f.Proprietaire, 3);
  PutLE32(s + d.Identifiant, f.Identifiant);
  s[d.Genre] = f.Genre;
  if (f.Genre == GenreProfesseur) {
    // Mirrors the reader, which puts this stored field in SlotC for a teacher because SlotA holds
    // the civility.
    PutLEInt32(s + d.SlotA, f.SlotC);
    const Integer valeurs[7] = {f.QuotaT1, f.MaxT1Semaine, f.MaxT1Cycle, f.QuotaT2,
                                f.QuotaT3, f.NombreMois, f.QuotaMensuel};
    for (Integer i = 0; i < 7; ++i) PutLEInt32(s + d.T1 + 4 * i, valeurs[i]);
    s[d.ModeHS] = f.ModeHeuresSup;
    // Nom[0] is the length byte, so a teacher without a name is saved with no civility, matching
    // the test made on reading.
    if (f.SlotA != 0 && f.Nom[0] != 0) PutLEInt32(s + d.Civilite, Adresse(refs.AdresseCivilite, f.SlotA));
    PutLEInt32(s + d.Statut, Adresse(refs.AdresseStatut, f.SlotB));
    CopierChaineCourte(s + d.MotDePasse, 30, f.MotDePasse, 30);
    CopierChaineCourte(s + d.Prenom, 30, f.Prenom, 30);
    CopierChaineCourte(s + d.EMail, 50, f.EMail, 50);
    CopierChaineCourte(s + d.NomJeuneFille, 30, f.NomJeuneFille, 30);
    CopierChaineCourte(s + d.Adresse1, 60, f.Adresse1, 60);
    CopierChaineCourte(s + d.Adresse2, 60, f.Adresse2, 60);
    CopierChaineCourte(s + d.CodePostal, 5, f.CodePostal, 5);
    PutLEInt32(s + d.Ville, Adresse(refs.AdresseVille, f.Ville));
    CopierChaineCourte(s + d.Fixe, 20, f.Fixe, 20);
    CopierChaineCourte(s + d.Portable, 20, f.Portable, 20);
    PutLEDouble(s + d.Date, f.Date);
  } else if (f.Genre == GenreSalle) {
    PutLEInt32(s + d.SlotA, f.SlotA);
    s[d.Protection] = Byte(f.SlotB);
    PutLEInt32(s + d.Site, refs.IdentifiantSite ? refs.IdentifiantSite(f.SlotC) : 0);
  } else if (f.Genre >= GenreGroupe && f.Genre <= GenrePartieOption) {
    // A calendar number of 0 or below is written as 0.
    PutLEInt32(s + d.SlotA, Adresse(refs.AdresseCalendrier, f.SlotA));
    PutLEInt32(s + d.Cursus, Adresse(refs.AdresseCursus, f.SlotB));
    // Written for groups and parts as well, but read back only for classes.
    s[d.Liens] = Byte(f.SlotC);
  }
  return true;
}
