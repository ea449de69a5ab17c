export default {
  "Tutte le figure hanno una licenza valida":
    "لكل الأشكال ترخيص صالح",
  "{n} figure con licenza da verificare":
    "{n} أشكال بترخيص يحتاج إلى تحقق",
  "Tutti i rimandi interni sono validi":
    "كل الإحالات الداخلية صالحة",
  "{n} rimandi interni non validi":
    "{n} إحالات داخلية غير صالحة",
  "Tutte le citazioni hanno la loro fonte":
    "لكل الاستشهادات مصدرها",
  "{n} citazioni di fonti eliminate":
    "{n} استشهادات لمصادر محذوفة",
  "Nessun capitolo vuoto":
    "لا توجد فصول فارغة",
  "Capitoli quasi vuoti: {list}":
    "فصول شبه فارغة: {list}",
  "Frontespizio completo":
    "صفحة العنوان مكتملة",
  "Dati del frontespizio mancanti: {list}":
    "بيانات ناقصة في صفحة العنوان: {list}",
  "titolo":
    "العنوان",
  "candidato/a":
    "الطالب/ة",
  "università":
    "الجامعة",
  "relatore":
    "المشرف",
  "C’è un punto da controllare. Puoi correggerlo prima o procedere comunque.":
    "هناك نقطة واحدة تحتاج إلى مراجعة. يمكنك تصحيحها أولاً أو المتابعة على أي حال.",
  "Ci sono {n} punti da controllare. Puoi correggerli prima o procedere comunque.":
    "هناك {n} نقاط تحتاج إلى مراجعة. يمكنك تصحيحها أولاً أو المتابعة على أي حال.",
} satisfies Record<string, string>;
