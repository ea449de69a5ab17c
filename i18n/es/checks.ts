export default {
  "Tutte le figure hanno una licenza valida":
    "Todas las figuras tienen una licencia válida",
  "{n} figure con licenza da verificare":
    "{n} figuras con licencia por verificar",
  "Tutti i rimandi interni sono validi":
    "Todas las referencias internas son válidas",
  "{n} rimandi interni non validi":
    "{n} referencias internas no válidas",
  "Tutte le citazioni hanno la loro fonte":
    "Todas las citas tienen su fuente",
  "{n} citazioni di fonti eliminate":
    "{n} citas de fuentes eliminadas",
  "Nessun capitolo vuoto":
    "Ningún capítulo vacío",
  "Capitoli quasi vuoti: {list}":
    "Capítulos casi vacíos: {list}",
  "Frontespizio completo":
    "Portada completa",
  "Dati del frontespizio mancanti: {list}":
    "Faltan datos de la portada: {list}",
  "titolo":
    "título",
  "candidato/a":
    "candidato/a",
  "università":
    "universidad",
  "relatore":
    "director/a",
  "C’è un punto da controllare. Puoi correggerlo prima o procedere comunque.":
    "Hay un punto por revisar. Puedes corregirlo antes o continuar de todos modos.",
  "Ci sono {n} punti da controllare. Puoi correggerli prima o procedere comunque.":
    "Hay {n} puntos por revisar. Puedes corregirlos antes o continuar de todos modos.",
} satisfies Record<string, string>;
