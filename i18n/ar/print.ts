export default {
  "Impaginazione in corso…":
    "جارٍ تنسيق الصفحات…",
  "{n} pagine · per il PDF scegli «Salva come PDF» nella finestra di stampa":
    "{n} صفحة · لملف PDF اختر «حفظ بتنسيق PDF» في نافذة الطباعة",
  "Impaginazione non riuscita":
    "تعذّر تنسيق الصفحات",
  "PDF/A-2b: il formato d’archivio richiesto per il deposito della tesi":
    "PDF/A-2b: صيغة الأرشفة المطلوبة لإيداع الأطروحة",
  "Salva PDF/A":
    "حفظ PDF/A",
  "Stampa / Salva PDF":
    "طباعة / حفظ PDF",
  "Chiudi anteprima":
    "إغلاق المعاينة",
  "Stampa":
    "طباعة",
} satisfies Record<string, string>;
