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
  "PDF/A salvato: pronto per l’archiviazione e il deposito":
    "تم حفظ PDF/A: جاهز للأرشفة والإيداع",
  "PDF/A non riuscito: {msg}":
    "تعذّر إنشاء PDF/A: {msg}",
  "PDF/A in due passi":
    "PDF/A على خطوتين",
  "Premi «Stampa / Salva PDF» e salva il file con «Salva come PDF».":
    "اضغط «طباعة / حفظ PDF» واحفظ الملف بخيار «حفظ بتنسيق PDF».",
  "Poi scegli qui quel file: Folium lo converte in PDF/A e ti chiede dove salvarlo.":
    "ثم اختر ذلك الملف هنا: يحوّله Folium إلى PDF/A ويسألك أين تحفظه.",
  "Scegli il PDF salvato…":
    "اختر ملف PDF المحفوظ…",
  "Il file non è un PDF leggibile":
    "الملف ليس PDF قابلًا للقراءة",
} satisfies Record<string, string>;
