export default {
  "Tutte le figure hanno una licenza valida":
    "Alle Abbildungen haben eine gültige Lizenz",
  "{n} figure con licenza da verificare":
    "{n} Abbildungen mit zu prüfender Lizenz",
  "Tutti i rimandi interni sono validi":
    "Alle internen Verweise sind gültig",
  "{n} rimandi interni non validi":
    "{n} ungültige interne Verweise",
  "Tutte le citazioni hanno la loro fonte":
    "Alle Zitate haben ihre Quelle",
  "{n} citazioni di fonti eliminate":
    "{n} Zitate gelöschter Quellen",
  "Nessun capitolo vuoto":
    "Keine leeren Kapitel",
  "Capitoli quasi vuoti: {list}":
    "Fast leere Kapitel: {list}",
  "Frontespizio completo":
    "Titelblatt vollständig",
  "Dati del frontespizio mancanti: {list}":
    "Fehlende Angaben auf dem Titelblatt: {list}",
  "titolo":
    "Titel",
  "candidato/a":
    "Kandidat/in",
  "università":
    "Universität",
  "relatore":
    "Betreuer/in",
  "C’è un punto da controllare. Puoi correggerlo prima o procedere comunque.":
    "Es gibt einen Punkt zu prüfen. Du kannst ihn vorher korrigieren oder trotzdem fortfahren.",
  "Ci sono {n} punti da controllare. Puoi correggerli prima o procedere comunque.":
    "Es gibt {n} Punkte zu prüfen. Du kannst sie vorher korrigieren oder trotzdem fortfahren.",
} satisfies Record<string, string>;
