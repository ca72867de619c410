// A small base for the library tests: one table ".RES" of test records
// (stored layout S = 12: value int32, name 8 bytes), a control class that
// stores the version record as the control file's parameters, and the
// control file formatter that the program's start-up would register.
#pragma once

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "database/RecordStore.h"
#include "netlib/NetBase.h"
#include "netlib/NetFormatter.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"
#include "platform/Collation.h"
#include "support/HookGuard.h"

namespace nettest {

inline std::string Donnees(const std::string& nom) {
  return (std::filesystem::path(__FILE__).parent_path() / "data" / nom).string();
}

struct Fiche {
  Integer Adresse;
  Integer Ident;
  Integer Valeur;
  char Nom[8];
};
constexpr Integer S = 12;

inline Fiche* Table = nullptr;
inline Integer ValeurRefusee = -999;  // a record with this value fails to convert
inline Integer ValeurAnnulee = -998;  // a record with this value cancels its writing
inline Integer ValeurIllisible = -5;  // a slot with this value fails to load

inline Integer ComparerEntier(const void* a, const void* b, Integer) {
  Integer x, y;
  std::memcpy(&x, a, 4);
  std::memcpy(&y, b, 4);
  return x < y ? -1 : x > y ? 1 : 0;
}

inline void CreerTable() {
  XiCreer(Table, 0, sizeof(Fiche), 2);
  XiDeclarerIndex(Table, 1, 1, false);
  XiDeclarerCle(Table, 1, 1, &Table->Adresse, 0, ComparerEntier);
  XiDeclarerIndex(Table, 2, 1, true);  // the value is unique
  XiDeclarerCle(Table, 2, 1, &Table->Valeur, 0, ComparerEntier);
}

inline TProceduresNetXi Procedures() {
  TProceduresNetXi p;
  p.NetXiToXi = [](void* source, void* cible, Integer, TypeGenreModif genre) {
    if (genre == GM_Suppression) return true;
    auto* o = static_cast<const Byte*>(source);
    auto* f = static_cast<Fiche*>(cible);
    if (GetLEInt32(o) == ValeurIllisible) {
      SignalerRefusLectureArticle("fiche " + std::string(reinterpret_cast<const char*>(o + 4), 3) + " illisible");
      return false;
    }
    f->Valeur = GetLEInt32(o);
    std::memcpy(f->Nom, o + 4, 8);
    return true;
  };
  p.XiToNetXi = [](void* source, void* cible, Integer, TypeGenreModif genre) {
    if (genre == GM_Suppression) return true;
    auto* f = static_cast<const Fiche*>(source);
    if (f->Valeur == ValeurRefusee) return false;
    if (f->Valeur == ValeurAnnulee) {
      AnnulerEcritureArticle();
      return false;
    }
    auto* o = static_cast<Byte*>(cible);
    PutLEInt32(o, f->Valeur);
    std::memcpy(o + 4, f->Nom, 8);
    return true;
  };
  p.AllerAAdresse = [](Integer adresse) {
    if (!Table || adresse <= 0) return false;
    Table->Adresse = adresse;
    XiChercher(Table, 1);
    return XiStatut == XiStatutLu;
  };
  p.AllerACle = [](Integer cle) {  // the key is the value (index 2, unique)
    if (!Table) return false;
    Table->Valeur = cle;
    XiChercher(Table, 2);
    return XiStatut == XiStatutLu;
  };
  return p;
}

inline void Ajouter(Integer valeur, const char* nom) {
  std::memset(Table, 0, sizeof(Fiche));
  Table->Valeur = valeur;
  // A full-width name keeps no terminating zero, as in the stored field.
  std::memcpy(Table->Nom, nom, std::min(std::strlen(nom), sizeof Table->Nom));
  XiAjouter(Table);
}

// Parameters of the control file: the version record.
class TControleTest : public TNetControleBase {
  Q_CLASS(TControleTest, TNetControleBase)
 public:
  using TNetControleBase::TNetControleBase;
  TErreur* LireParametres(IFormatter* f, Integer) override {
    TypeVersionBase v;
    f->LireString(v.Nom);
    f->LireInteger(v.Majeur);
    f->LireInteger(v.Mineur);
    f->LireInteger(v.Release);
    f->LireInteger(v.Build);
    if (f->LectureIncomplete()) return new TErreur("parametres");
    if (Base()) Base()->ChangerVersion(v);
    return nullptr;
  }
  TErreur* EcrireParametres(IFormatter* f, Integer) override {
    const TypeVersionBase v = Base() ? Base()->Version() : TypeVersionBase{};
    f->EcrireString(v.Nom);
    f->EcrireInteger(v.Majeur);
    f->EcrireInteger(v.Mineur);
    f->EcrireInteger(v.Release);
    f->EcrireInteger(v.Build);
    return nullptr;
  }
};

class TFormatterControleTest : public TNetFormatter {
 public:
  using TNetFormatter::TNetFormatter;
  TErreur* LireEntete() override { return fichier_->LireParametres(this, 0x7FFFFFFF); }
  TErreur* EcrireEntete() override { return fichier_->EcrireParametres(this, 0x7FFFFFFF); }
};

inline const TClasseNetFormatter ClasseFormatterControle = {
    "TFormatterControleTest",
    [](SmallInt, const std::string& code) { return CompareText(code, ".SMP") == 0; },
    [](TNetFichier* f) { return f->EstControle(); },
    [](TNetFichier* f, TStream* flux) -> TNetFormatter* { return new TFormatterControleTest(f, flux); }};

inline TypeVersionBase VersionTest() { return {"Test", 1, 2, 3, 4}; }

class TBaseTest : public TNetBase {
 public:
  TBaseTest()
      : TNetBase(CreerFormatterBinaire,
                 [](TNetBase* b, TClasseFormatter c) -> TNetControleBase* { return new TControleTest(b, c); }) {}
  ~TBaseTest() override { OublierTables(); }
  void DeclarerTables(const TypeVersionBase&) override {
    NumeroTable = DeclarerTableBase(reinterpret_cast<void**>(&nettest::Table), S, ".RES", ".RES", false)->NumeroTable();
    static_cast<TNetXi*>(this->Table(NumeroTable))->AffecterProcedures(Procedures());
  }
  TypeVersionBase Version() const override { return VersionTest(); }
  TNetXi* Xi() const { return static_cast<TNetXi*>(Table(NumeroTable)); }
  Integer NumeroTable = -1;
};

// Registers the control formatter and resets the globals around a test.
class EnvironnementBase {
 public:
  EnvironnementBase() {
    hooks_.Keep(FabriqueNetBaseHook);
    hooks_.Keep(AfficherMessageHook);
    InscrireFormatter(&ClasseFormatterControle);
    NetNombreTentatives = 2;
    NetPauseTentativeMs = 0;
    LectureInterrompue = false;
    ValeurRefusee = -999;
  }
  ~EnvironnementBase() {
    if (Table) XiLiberer(Table);
    Table = nullptr;
    LibererNetBases();
    LectureInterrompue = false;
  }

 private:
  // Put back after the bases are freed.
  testsupport::HookGuard hooks_;
};

}  // namespace nettest
