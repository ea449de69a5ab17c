export default {
  "Il capitolo è in sola lettura: la citazione non è stata cambiata.":
    "الفصل للقراءة فقط: لم يُغيَّر الاستشهاد.",
  "… e altre {n} voci non importate":
    "… و{n} إدخالات أخرى لم تُستورد",
  "… e altre {n} segnalazioni":
    "… و{n} ملاحظات أخرى",
  "Aggiorna":
    "تحديث",
  "Aggiungi alla bibliografia":
    "إضافة إلى المراجع",
  "Aggiungi fonte":
    "إضافة مصدر",
  "Aggiungi la prima fonte":
    "إضافة المصدر الأول",
  "Aggiungi libri, articoli e siti: incolla un DOI, un ISBN o un indirizzo e Folium compila i dati da solo.":
    "أضف كتبًا ومقالات ومواقع: الصق DOI أو ISBN أو عنوانًا وسيملأ Folium البيانات تلقائيًا.",
  "Altro":
    "أخرى",
  "Anno":
    "السنة",
  "Anteprima":
    "معاينة",
  "Apri nel browser":
    "فتح في المتصفح",
  "Articolo di rivista":
    "مقالة في مجلة",
  "Autori":
    "المؤلفون",
  "Bibliografia":
    "المراجع",
  "Bibliografia (BibTeX, CSL-JSON)":
    "المراجع (BibTeX، CSL-JSON)",
  "Capitolo di un libro":
    "فصل من كتاب",
  "Cerca per autore o titolo…":
    "البحث حسب المؤلف أو العنوان…",
  "Cerca per autore, titolo, DOI…":
    "البحث حسب المؤلف أو العنوان أو DOI…",
  "Cerca tra le risorse…":
    "البحث في الموارد…",
  "Chiedi al relatore quale stile usare: si può cambiare in qualsiasi momento, tutte le citazioni si aggiornano.":
    "اسأل المشرف عن النمط الذي يجب استخدامه: يمكن تغييره في أي وقت، وتتحدث جميع الاستشهادات.",
  "Cita nel testo":
    "استشهد في النص",
  "Cita una fonte":
    "استشهد بمصدر",
  "Cognome, Nome; separati da punto e virgola":
    "اللقب، الاسم؛ مفصولة بفاصلة منقوطة",
  "Collana / contenitore":
    "السلسلة / الحاوية",
  "Compila":
    "املأ",
  "Consultato il":
    "تاريخ الاطلاع",
  "Continua per tutta la tesi":
    "متواصل في الأطروحة كلها",
  "Curatori":
    "المحررون",
  "DOI":
    "DOI",
  "DOI riconosciuto: i dati arrivano da Crossref.":
    "تم التعرف على DOI: تأتي البيانات من Crossref.",
  "Editore":
    "الناشر",
  "Edizione (n.)":
    "الطبعة (رقم)",
  "Elimina":
    "حذف",
  "Eliminare la fonte?":
    "هل تريد حذف المصدر؟",
  "File .bib o CSL-JSON esportato da Zotero, Mendeley, JabRef":
    "ملف ‎.bib أو CSL-JSON مُصدَّر من Zotero أو Mendeley أو JabRef",
  "File non leggibile: {msg}":
    "تعذرت قراءة الملف: {msg}",
  "Fonti":
    "المصادر",
  "Fonti in bibliografia":
    "المصادر في قائمة المراجع",
  "ISBN":
    "ISBN",
  "ISBN riconosciuto: i dati arrivano da Open Library.":
    "تم التعرف على ISBN: تأتي البيانات من Open Library.",
  "Importa":
    "استيراد",
  "In nota apparirà (prima citazione)":
    "سيظهر في الحاشية (الاستشهاد الأول)",
  "Incolla un DOI, un ISBN o l’indirizzo di una pagina web":
    "الصق DOI أو ISBN أو عنوان صفحة ويب",
  "Indirizzo non accettato: usa un indirizzo http, https o ftp.":
    "العنوان غير مقبول: استخدم عنوان http أو https أو ftp.",
  "Indirizzo web":
    "عنوان الويب",
  "Indirizzo web: Folium legge titolo, autore e data dalla pagina.":
    "عنوان ويب: يقرأ Folium العنوان والمؤلف والتاريخ من الصفحة.",
  "Inserisci almeno il titolo":
    "أدخل العنوان على الأقل",
  "Inserisci citazione":
    "إدراج استشهاد",
  "Inserisci come link (sul testo selezionato o al cursore)":
    "إدراج كرابط (على النص المحدد أو عند المؤشر)",
  "La bibliografia è vuota. Aggiungi una fonte (basta un DOI, un ISBN o un indirizzo web) e poi citala.":
    "قائمة المراجع فارغة. أضف مصدرًا (يكفي DOI أو ISBN أو عنوان ويب) ثم استشهد به.",
  "La fonte è citata {n} volte: le citazioni resteranno segnalate come non valide. Eliminarla?":
    "المصدر مستشهد به {n} مرة: ستبقى الاستشهادات مع علامة أنها غير صالحة. هل تريد حذفه؟",
  "Libro":
    "كتاب",
  "Luogo di edizione":
    "مكان النشر",
  "Modifica":
    "تعديل",
  "Modifica citazione":
    "تعديل الاستشهاد",
  "Modifica fonte":
    "تعديل المصدر",
  "Nel testo apparirà":
    "سيظهر في النص",
  "Nessun risultato.":
    "لا توجد نتائج.",
  "Nome del sito":
    "اسم الموقع",
  "Non compare nella bibliografia":
    "لا يظهر في قائمة المراجع",
  "Nota (facoltativa)":
    "ملاحظة (اختيارية)",
  "Nota personale":
    "ملاحظة شخصية",
  "Numerazione delle note":
    "ترقيم الحواشي",
  "Numero":
    "العدد",
  "Nuova fonte":
    "مصدر جديد",
  "Oppure compila i campi qui sotto.":
    "أو املأ الحقول أدناه.",
  "Pagina (es. 23 o 23-25)":
    "الصفحة (مثلًا 23 أو 23-25)",
  "Pagina web":
    "صفحة ويب",
  "Pagine (es. 45-67)":
    "الصفحات (مثلًا 45-67)",
  "Per citare, posiziona il cursore nel testo e usa":
    "للاستشهاد، ضع المؤشر في النص واستخدم",
  "Posiziona il cursore nel testo del capitolo, poi cita.":
    "ضع المؤشر في نص الفصل، ثم استشهد.",
  "Posiziona il cursore nel testo del capitolo, poi inserisci il link.":
    "ضع المؤشر في نص الفصل، ثم أدرج الرابط.",
  "Questa fonte è già in bibliografia: {label}":
    "هذا المصدر موجود بالفعل في المراجع: {label}",
  "Rapporto / documento":
    "تقرير / وثيقة",
  "Ricerca in corso…":
    "جارٍ البحث…",
  "Ricomincia a ogni capitolo":
    "إعادة البدء في كل فصل",
  "Risorse e link":
    "الموارد والروابط",
  "Rivista":
    "المجلة",
  "Salva link":
    "حفظ الرابط",
  "Salva qui i siti, gli articoli e i documenti che consulti più spesso.":
    "احفظ هنا المواقع والمقالات والوثائق التي تراجعها كثيرًا.",
  "Solo quelle citate nel testo":
    "فقط المستشهد بها في النص",
  "Stile citazionale":
    "نمط الاستشهاد",
  "Tesi":
    "أطروحة",
  "Titolo (facoltativo)":
    "العنوان (اختياري)",
  "Titolo del volume":
    "عنوان المجلد",
  "Titolo della bibliografia":
    "عنوان قائمة المراجع",
  "Tutte quelle inserite":
    "كل المصادر المُدخلة",
  "Università":
    "الجامعة",
  "Voce {at} {name}: {note}":
    "الإدخال {at} {name}: {note}",
  "Voce {at} {name} non importata: {reason}":
    "لم يُستورد الإدخال {at} {name}: {reason}",
  "Volume / annata":
    "المجلد / السنة",
  "citata {n}×":
    "مستشهد به {n}×",
  "comandi TeX non convertiti, tolti dal testo: {commands}":
    "أوامر TeX لم تُحوَّل وحُذفت من النص: {commands}",
  "la voce collegata {key} non è nel file":
    "الإدخال المرتبط {key} غير موجود في الملف",
  "macro troppo grandi":
    "وحدات ماكرو كبيرة جدًا",
  "manca il titolo":
    "العنوان مفقود",
  "non citata":
    "غير مستشهد به",
  "non è una voce":
    "ليس إدخالًا",
  "o «Cita» nella barra.":
    "أو «استشهد» في الشريط.",
  "parentesi graffe non chiuse":
    "أقواس معقوفة غير مغلقة",
  "un campo non è leggibile":
    "تعذرت قراءة حقل",
  "{n} fonti importate":
    "تم استيراد {n} مصادر",
  "{n} fonti importate ({m} già presenti)":
    "تم استيراد {n} مصادر ({m} موجودة مسبقًا)",
} satisfies Record<string, string>;
