// Texts of the custom dictionaries and their settings.
export default {
  "Aggiungi":
    "إضافة",
  "Aggiunto: {names}":
    "تمت الإضافة: {names}",
  "Attivo":
    "مفعّل",
  "Carica da file…":
    "تحميل من ملف…",
  "Carica dizionari di ortografia e di sinonimi e contrari in qualsiasi lingua, da un file o da un link web. Il correttore usa quelli di ortografia, l’assistente quelli di sinonimi e contrari.":
    "حمّل قواميس إملائية وقواميس مرادفات وأضداد بأي لغة، من ملف أو من رابط ويب. يستخدم المدقق القواميس الإملائية، ويستخدم المساعد قواميس المرادفات والأضداد.",
  "Componenti aggiuntivi di Firefox":
    "إضافات Firefox",
  "Contenuto":
    "المحتوى",
  "Da una pagina di GitHub basta incollare il link del file: Folium scarica la versione grezza. I dizionari restano sul tuo computer, nella cartella dei dati dell’app, e valgono per tutte le tesi.":
    "من صفحة على GitHub يكفي لصق رابط الملف: يقوم Folium بتنزيل النسخة الخام. تبقى القواميس على حاسوبك، في مجلد بيانات التطبيق، وتصلح لكل الأطروحات.",
  "Dizionari":
    "القواميس",
  "Dizionari Hunspell della comunità su GitHub":
    "قواميس Hunspell المجتمعية على GitHub",
  "Dizionari di LibreOffice su GitHub":
    "قواميس LibreOffice على GitHub",
  "Dizionari liberi pronti per {lang}":
    "قواميس مجانية جاهزة للغة {lang}",
  "Dizionari personalizzati":
    "قواميس مخصصة",
  "Estensioni di LibreOffice":
    "إضافات LibreOffice",
  "Fonte e licenza":
    "المصدر والترخيص",
  "Formati accettati e dove trovare altri dizionari":
    "الصيغ المقبولة وأين تجد قواميس أخرى",
  "Il file {name} è troppo grande (massimo 80 MB).":
    "الملف {name} كبير جدًا (الحد الأقصى 80 ميغابايت).",
  "Il link {name} porta a una pagina web, non a un dizionario.":
    "الرابط {name} يؤدي إلى صفحة ويب، لا إلى قاموس.",
  "Inserisci un indirizzo che inizia con https://":
    "أدخل عنوانًا يبدأ بـ https://",
  "Lingua del dizionario":
    "لغة القاموس",
  "Lingue della tesi":
    "لغات الأطروحة",
  "Link web":
    "رابط ويب",
  "Nel file {name} non ho trovato parole.":
    "لم أجد كلمات في الملف {name}.",
  "Nel file {name} non ho trovato sinonimi né contrari.":
    "لم أجد مرادفات ولا أضدادًا في الملف {name}.",
  "Nell’archivio non c’è nessun dizionario (.dic con .aff) né thesaurus (.dat).":
    "لا يحتوي الأرشيف على قاموس (.dic مع .aff) ولا على مكنز (.dat).",
  "Ortografia":
    "الإملاء",
  "Ortografia (parole corrette)":
    "الإملاء (كلمات صحيحة)",
  "Ortografia: dizionari Hunspell (.dic con il suo .aff), elenchi di parole (.txt, .lst, .csv, .tsv, .json). Sinonimi e contrari: thesaurus MyThes (.dat), tabelle e elenchi (.csv, .tsv, .txt, .json). Estensioni con dizionari: .oxt, .xpi, .zip.":
    "الإملاء: قواميس Hunspell (‏.dic مع ملف .aff الخاص به)، وقوائم كلمات (.txt و.lst و.csv و.tsv و.json). المرادفات والأضداد: مكانز MyThes (.dat)، وجداول وقوائم (.csv و.tsv و.txt و.json). إضافات تحتوي على قواميس: .oxt و.xpi و.zip.",
  "Per un dizionario Hunspell servono entrambi i file, .dic e .aff, con lo stesso nome.":
    "يحتاج قاموس Hunspell إلى الملفين معًا، .dic و.aff، بالاسم نفسه.",
  "Riconosci dal formato":
    "التعرّف من الصيغة",
  "Scarica":
    "تنزيل",
  "Sinonimi e contrari":
    "المرادفات والأضداد",
  "Solo contrari":
    "الأضداد فقط",
  "Spento":
    "متوقف",
  "Tutte le lingue":
    "كل اللغات",
  "già aggiunto":
    "مضاف مسبقًا",
  "ortografia":
    "الإملاء",
  "sinonimi e contrari":
    "المرادفات والأضداد",
  "{n} voci":
    "{n} مدخلات",
};
