// A growable array of cardinals with 1-based, checked access (timetable
// grid, settings screens). Misuse raises ETableauCardinauxError with the
// platform's list messages, before anything changes.
#pragma once

#include <vector>

#include "platform/Exceptions.h"
#include "platform/ResourceStrings.h"

Q_EXCEPTION(ETableauCardinauxError, Exception)

class TTableauCardinaux : public TObject {
  Q_CLASS(TTableauCardinaux, TObject)
 public:
  // Largest count and capacity accepted.
  static constexpr Integer MaxNombre = 134217727;

  TTableauCardinaux() = default;
  ~TTableauCardinaux() override;

  void Vider();  // count 0, then capacity 0
  Cardinal Element(Integer indice) const;
  void SetElement(Integer indice, Cardinal valeur);
  // The 1-based index of the first entry holding the value, or -1.
  Integer IndiceDe(Cardinal valeur) const;
  void SetCapacite(Integer capacite);
  // New entries are 0; the capacity grows to the count when needed.
  void SetNombre(Integer nombre);
  Integer Nombre() const { return nombre_; }
  Integer Capacite() const { return capacite_; }

  // Raises the capacity by a quarter above 64 entries, by 16 above 8, by 4
  // otherwise.
  virtual void Agrandir();
  // Raises ETableauCardinauxError with the message formatted with `valeur`.
  [[noreturn]] virtual void Erreur(const TResourceString& message, Integer valeur) const;

 private:
  void VerifierIndice(Integer indice) const;

  std::vector<Cardinal> liste_;  // Capacite entries
  Integer nombre_ = 0;
  Integer capacite_ = 0;
};
