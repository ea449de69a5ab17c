export default {
  "Tutte le figure hanno una licenza valida":
    "Every figure has a valid licence",
  "{n} figure con licenza da verificare":
    "{n} figures with a licence to check",
  "Tutti i rimandi interni sono validi":
    "Every cross-reference is valid",
  "{n} rimandi interni non validi":
    "{n} invalid cross-references",
  "Tutte le citazioni hanno la loro fonte":
    "Every citation has its source",
  "{n} citazioni di fonti eliminate":
    "{n} citations of deleted sources",
  "Nessun capitolo vuoto":
    "No empty chapters",
  "Capitoli quasi vuoti: {list}":
    "Almost empty chapters: {list}",
  "Frontespizio completo":
    "Title page complete",
  "Dati del frontespizio mancanti: {list}":
    "Missing title-page details: {list}",
  "titolo":
    "title",
  "candidato/a":
    "candidate",
  "università":
    "university",
  "relatore":
    "supervisor",
  "C’è un punto da controllare. Puoi correggerlo prima o procedere comunque.":
    "There is one point to check. You can correct it first or go on anyway.",
  "Ci sono {n} punti da controllare. Puoi correggerli prima o procedere comunque.":
    "There are {n} points to check. You can correct them first or go on anyway.",
} satisfies Record<string, string>;
