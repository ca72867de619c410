#include "exchange/files/DBase.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "framework/Traduction.h"
#include "platform/AtomicFile.h"
#include "platform/CodePages.h"

namespace {

constexpr std::size_t kLongueurNom = 10;
constexpr std::uint8_t kBlanc = 0x20;

void EcrireMot(std::array<std::uint8_t, 32>& octets, std::size_t position, std::uint32_t valeur, int taille) {
  for (int i = 0; i < taille; ++i) octets[position + i] = static_cast<std::uint8_t>(valeur >> (8 * i));
}

std::uint32_t LireMot(const std::array<std::uint8_t, 32>& octets, std::size_t position, int taille) {
  std::uint32_t valeur = 0;
  for (int i = taille - 1; i >= 0; --i) valeur = (valeur << 8) | octets[position + i];
  return valeur;
}

void FixerLongueurEntete(TypeFichierDBase& f, std::uint32_t v) { EcrireMot(f.Entete, 8, v, 2); }
void FixerLongueurEnregistrement(TypeFichierDBase& f, std::uint32_t v) { EcrireMot(f.Entete, 10, v, 2); }

// The stored name: ASCII (accents dropped), at most 10 characters, without
// the NUL that would end it early.
std::string NomAscii(const std::string& nom) {
  std::string ascii = Utf16ToUsAscii(AnsiToUtf16(nom));
  ascii.erase(std::remove(ascii.begin(), ascii.end(), '\0'), ascii.end());
  if (ascii.size() > kLongueurNom) ascii.resize(kLongueurNom);
  return ascii;
}

std::string NomStocke(const TChampDBase& champ) {
  const auto* debut = reinterpret_cast<const char*>(champ.Descripteur.data());
  return std::string(debut, strnlen(debut, kLongueurNom + 1));
}

bool NomPris(const TypeFichierDBase& f, const std::string& nom) {
  return std::any_of(f.Champs.begin(), f.Champs.end(), [&](const TChampDBase& c) { return NomStocke(c) == nom; });
}

std::string NomUnique(const TypeFichierDBase& f, const std::string& nom) {
  if (!NomPris(f, nom)) return nom;
  for (int n = 1;; ++n) {
    const std::string suffixe = std::to_string(n);
    std::string essai = nom.substr(0, kLongueurNom - suffixe.size()) + suffixe;
    if (!NomPris(f, essai)) return essai;
  }
}

int LongueurChamp(const TChampDBase& c) { return c.Descripteur[16]; }

TypeChampDBase TypeChamp(const TChampDBase& c) {
  switch (c.Descripteur[11]) {
    case 'D': return TypeChampDBase::ChampDate;
    case 'L': return TypeChampDBase::ChampLogique;
    case 'M': return TypeChampDBase::ChampMemo;
    case 'N': return TypeChampDBase::ChampNumerique;
    default: return TypeChampDBase::ChampCaractere;
  }
}

int IndexChamp(const TypeFichierDBase& f, const std::string& nom) {
  for (std::size_t i = 0; i < f.Champs.size(); ++i)
    if (NomStocke(f.Champs[i]) == nom || f.Champs[i].NomDeclare == nom) return static_cast<int>(i) + 1;
  return 0;
}

// The text left-aligned in the field, padded or cut, then in the OEM page.
void PoserTexte(TypeFichierDBase& f, int index, const std::string& texte) {
  const TChampDBase& champ = f.Champs[index - 1];
  const std::size_t longueur = LongueurChamp(champ);
  std::string valeur = texte.substr(0, longueur);
  std::string oem = Utf16ToCodePage(CP_OEMCP, AnsiToUtf16(valeur));
  // One byte per character in both pages; a character the OEM page lacks
  // keeps its place.
  if (oem.size() != valeur.size()) oem = valeur;
  oem.resize(longueur, static_cast<char>(kBlanc));
  std::copy(oem.begin(), oem.end(), f.Enregistrement.begin() + champ.Decalage);
}

// The field's bytes, placed as they stand (already in the field's form).
void PoserOctets(TypeFichierDBase& f, int index, const std::string& octets) {
  const TChampDBase& champ = f.Champs[index - 1];
  std::copy(octets.begin(), octets.end(), f.Enregistrement.begin() + champ.Decalage);
}

[[noreturn]] void ErreurConversion(const TypeFichierDBase& f, const char* cle, const std::string& nom) {
  throw EDBError(TraduireCle(cle) + "\r\n" +
                 TraduireCleFormat("DBaseNomFichierNomDuChamp_SS", {f.NomFichier, nom}));
}

int ChampDuType(TypeFichierDBase& f, const std::string& nom, TypeChampDBase type, const char* cleErreur) {
  const int index = IndexChamp(f, nom);
  if (index && TypeChamp(f.Champs[index - 1]) != type) ErreurConversion(f, cleErreur, nom);
  return index;
}

// Puts the finished file in place of the earlier one (written beside it,
// then renamed over it), whose copy then replaces the ".BAK" file. The copy
// is a second name of the earlier file, made before the new one replaces
// it.
void MettreEnPlace(TypeFichierDBase& f) {
  const std::string bak = ChangeFileExt(f.NomFichier, ".BAK");
  std::string copie;
  if (FileExists(f.NomFichier)) {
    // Named as the temporaries of this process are (platform/AtomicFile.h),
    // so that a copy left by a killed run goes at the next write.
    copie = ExtractFilePath(f.NomFichier) + "." + ExtractFileName(f.NomFichier) + ".~" + std::to_string(::getpid()) +
            "-copbak";
    ::unlink(copie.c_str());
    if (::link(f.NomFichier.c_str(), copie.c_str()) != 0) copie.clear();
  }
  TAtomicFile fichier;
  if (fichier.Open(f.NomFichier) == 0) {
    f.NomTemporaire = fichier.TemporaryName();
    if (fichier.Write(f.Contenu) == 0) fichier.Commit(true);
  }
  f.NomTemporaire.clear();
  if (const int err = fichier.Error()) {
    if (!copie.empty()) ::unlink(copie.c_str());
    throw EDBError(TraduireCleFormat("DBaseErreurCreation_S", {f.NomFichier}) + "\r\n" + SysErrorMessage(err));
  }
  if (!copie.empty() && ::rename(copie.c_str(), bak.c_str()) != 0) ::unlink(copie.c_str());
}

// The widest number of its sign that a numeric field holds: "999" in N(3),
// "-99" for a negative one, "99.9" in N(4,1).
std::string NombreLePlusLarge(const TChampDBase& champ, bool negatif) {
  const int longueur = LongueurChamp(champ), decimales = champ.Descripteur[17];
  std::string texte(static_cast<std::size_t>(longueur), '9');
  if (decimales > 0 && decimales + 1 < longueur) texte[static_cast<std::size_t>(longueur - decimales - 1)] = '.';
  if (negatif && longueur > 1) texte[0] = '-';
  return texte;
}

// A number too wide for its field: capped and reported when the caller
// asked for it, else the field filled with "*" and EDBError raised
// (cutting would keep the leading digits of another number).
void NombreTropLarge(TypeFichierDBase& f, int index, const std::string& nom, double valeur) {
  const TChampDBase& champ = f.Champs[index - 1];
  if (f.SurNombrePlafonne) {
    PoserOctets(f, index, NombreLePlusLarge(champ, valeur < 0));
    f.SurNombrePlafonne(champ.NomDeclare, valeur);
    return;
  }
  PoserOctets(f, index, std::string(LongueurChamp(champ), '*'));
  throw EDBError(TraduireCle("DBaseErreurNombreTropLarge") + "\r\n" +
                 TraduireCleFormat("DBaseNomFichierNomDuChamp_SS", {f.NomFichier, nom}));
}

}  // namespace

std::uint32_t NombreEnregistrementsDBase(const TypeFichierDBase& f) { return LireMot(f.Entete, 4, 4); }
std::uint16_t LongueurEnteteDBase(const TypeFichierDBase& f) { return LireMot(f.Entete, 8, 2); }
std::uint16_t LongueurEnregistrementDBase(const TypeFichierDBase& f) { return LireMot(f.Entete, 10, 2); }

std::string NomChampDBase(const TypeFichierDBase& f, int index) {
  if (index < 1 || index > static_cast<int>(f.Champs.size())) return {};
  return NomStocke(f.Champs[index - 1]);
}

void InitialiserFichierDBase(TypeFichierDBase& f, const std::string& nomFichier) {
  f = TypeFichierDBase{};
  f.NomFichier = nomFichier.substr(0, 255);
  f.Entete[0] = 0x03;
  f.Entete[1] = 0x5F;
  f.Entete[2] = 0x04;
  f.Entete[3] = 0x1C;
  FixerLongueurEntete(f, 34);
  FixerLongueurEnregistrement(f, 1);
  f.Terminateur = {0x0D, 0x00};
  f.Enregistrement.assign(1, '\0');
}

int AjouterChampDBase(TypeFichierDBase& f, const std::string& nom, TypeChampDBase type, int longueur,
                      int decimales) {
  static constexpr char kLettres[] = {'D', 'L', 'M', 'C', 'N'};
  TChampDBase champ;
  champ.Decalage = LongueurEnregistrementDBase(f);
  champ.NomDeclare = nom;
  const std::string stocke = NomUnique(f, NomAscii(nom));
  std::copy(stocke.begin(), stocke.end(), champ.Descripteur.begin());
  champ.Descripteur[11] = static_cast<std::uint8_t>(kLettres[static_cast<int>(type)]);
  champ.Descripteur[16] = static_cast<std::uint8_t>(longueur);
  champ.Descripteur[17] = static_cast<std::uint8_t>(decimales);
  f.Champs.push_back(champ);
  FixerLongueurEntete(f, LongueurEnteteDBase(f) + 32u);
  FixerLongueurEnregistrement(f, LongueurEnregistrementDBase(f) + static_cast<std::uint32_t>(longueur));
  f.Enregistrement.resize(LongueurEnregistrementDBase(f), '\0');
  return longueur;
}

bool CreerFichierDBase(TypeFichierDBase& f) {
  f.Contenu.assign(reinterpret_cast<const char*>(f.Entete.data()), f.Entete.size());
  for (const TChampDBase& champ : f.Champs)
    f.Contenu.append(reinterpret_cast<const char*>(champ.Descripteur.data()), champ.Descripteur.size());
  f.Contenu.append(reinterpret_cast<const char*>(f.Terminateur.data()), f.Terminateur.size());
  f.Ouvert = true;
  return true;
}

void EcrireEnregistrementsDBase(TypeFichierDBase& f, const TRoutineDBase& avantEcriture,
                                const TEnregistrementSuivantDBase& enregistrementSuivant,
                                const TRoutineDBase& apresEcriture) {
  if (!f.Ouvert) return;
  f.Contenu.resize(LongueurEnteteDBase(f), '\0');
  if (avantEcriture) avantEcriture(f);
  f.NumeroEnregistrement = 0;
  for (;;) {
    ++f.NumeroEnregistrement;
    std::fill(f.Enregistrement.begin(), f.Enregistrement.end(), static_cast<char>(kBlanc));
    if (enregistrementSuivant && !enregistrementSuivant(f)) {
      EcrireMot(f.Entete, 4, NombreEnregistrementsDBase(f) + 1, 4);
      f.Contenu += f.Enregistrement;
      continue;
    }
    f.Contenu += '\x1A';
    std::copy(f.Entete.begin(), f.Entete.end(), f.Contenu.begin());
    break;
  }
  if (apresEcriture) apresEcriture(f);
  MettreEnPlace(f);
  f.Ouvert = false;
}

void EcrireFichierDBase(TypeFichierDBase& f, const TRoutineDBase& avantEcriture,
                        const TEnregistrementSuivantDBase& enregistrementSuivant,
                        const TRoutineDBase& apresEcriture) {
  CreerFichierDBase(f);
  EcrireEnregistrementsDBase(f, avantEcriture, enregistrementSuivant, apresEcriture);
  f.Contenu.clear();
}

void EcrireChaineDBase(TypeFichierDBase& f, const std::string& nom, const std::string& texte) {
  if (const int index = ChampDuType(f, nom, TypeChampDBase::ChampCaractere, "DBaseErreurConversionEnChaine"))
    PoserTexte(f, index, texte);
}

void EcrireNombreDBase(TypeFichierDBase& f, const std::string& nom, double valeur) {
  const int index = ChampDuType(f, nom, TypeChampDBase::ChampNumerique, "DBaseErreurConversionEnNombre");
  if (!index) return;
  const TChampDBase& champ = f.Champs[index - 1];
  const std::size_t longueur = LongueurChamp(champ);
  const std::string texte = FloatToStrF(valeur, ffFixed, 15, champ.Descripteur[17], TFormatSettings::Invariant());
  if (texte.size() > longueur) return NombreTropLarge(f, index, nom, valeur);
  PoserOctets(f, index, std::string(longueur - texte.size(), ' ') + texte);
}


namespace {

// A number as a numeric field holds it: a sign, digits and at most one ".".
bool EstNombreDBase(const std::string& t) {
  std::size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
  bool chiffre = false, point = false;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') chiffre = true;
    else if (t[i] == '.' && !point) point = true;
    else return false;
  }
  return chiffre;
}

// "yyyymmdd", blanks for a date of 0 or below.
void PoserDate(TypeFichierDBase& f, int index, TDateTime date) {
  std::string texte;
  if (date > 0) {
    Word annee, mois, jour;
    DecodeDate(date, annee, mois, jour);
    char tampon[16];
    std::snprintf(tampon, sizeof tampon, "%04u%02u%02u", unsigned{annee}, unsigned{mois}, unsigned{jour});
    texte = tampon;
  }
  texte.resize(LongueurChamp(f.Champs[index - 1]), ' ');
  PoserOctets(f, index, texte);
}

// A value given as text. A date field takes "yyyymmdd" or a date as the
// program writes it ("31/12/2024"); any other text is left blank. A numeric field takes only a number: another text
// ("-", "12:30", " 75 %") is left blank, which readers take as no value, and
// a number too wide fills the field with "*" and raises EDBError, as
// EcrireNombreDBase does. The other fields take the text as a character
// value.
void PoserValeur(TypeFichierDBase& f, int index, const std::string& nom, const std::string& texte) {
  const TChampDBase& champ = f.Champs[index - 1];
  if (TypeChamp(champ) == TypeChampDBase::ChampDate) {
    const std::string t = Trim(texte);
    TDateTime date = 0;
    if (t.size() == 8 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
      TryEncodeDate(Word(std::stoi(t.substr(0, 4))), Word(std::stoi(t.substr(4, 2))), Word(std::stoi(t.substr(6))), date);
    else if (!t.empty() && !TryStrToDate(t, date, FormatSettings))
      date = 0;
    return PoserDate(f, index, date);
  }
  if (TypeChamp(champ) != TypeChampDBase::ChampNumerique) return PoserTexte(f, index, texte);
  const std::size_t longueur = LongueurChamp(champ);
  const std::string nombre = Trim(texte);
  if (nombre.empty() || !EstNombreDBase(nombre)) return PoserOctets(f, index, std::string(longueur, ' '));
  if (nombre.size() > longueur) return NombreTropLarge(f, index, nom, StrToFloatDef(nombre, 0, '.'));
  PoserTexte(f, index, texte.size() <= longueur ? texte : nombre);
}

}  // namespace

void EcrireDateDBase(TypeFichierDBase& f, const std::string& nom, TDateTime date) {
  if (const int index = ChampDuType(f, nom, TypeChampDBase::ChampDate, "DBaseErreurConversionEnDate"))
    PoserDate(f, index, date);
}

void EcrireValeurDBase(TypeFichierDBase& f, const std::string& nom, const std::string& texte) {
  std::string t = texte;
  AccederChampDBase(f, nom, true, t);
}

void EcrireValeurChampDBase(TypeFichierDBase& f, int index, const std::string& texte) {
  if (index >= 1 && index <= static_cast<int>(f.Champs.size())) PoserValeur(f, index, NomStocke(f.Champs[index - 1]), texte);
}

int AccederChampDBase(TypeFichierDBase& f, const std::string& nom, bool ecrire, std::string& texte) {
  const int index = IndexChamp(f, nom);
  if (!index) return 0;
  if (ecrire) {
    PoserValeur(f, index, nom, texte);
  } else {
    const TChampDBase& champ = f.Champs[index - 1];
    texte = Utf16ToAnsi(CodePageToUtf16(CP_OEMCP, f.Enregistrement.substr(champ.Decalage, LongueurChamp(champ))));
    texte = Trim(texte);
  }
  return index;
}

void FermerFichierDBase(TypeFichierDBase& f) {
  FermerFichierDBase(static_cast<TEtatFichierDBase&>(f));
  f = TypeFichierDBase{};
}

void LibererFichierDBase(TypeFichierDBase& f) { FermerFichierDBase(f); }
