export default {
  "Pagine misurate nell’anteprima di stampa":
    "صفحات مقيسة في معاينة الطباعة",
  "Pagine stimate: il numero esatto compare dopo l’anteprima PDF":
    "صفحات تقديرية: يظهر العدد الدقيق بعد معاينة PDF",
  "Capitolo «{title}» preso: usa le frecce per spostarlo, Invio per lasciarlo, Esc per annullare.":
    "تم التقاط الفصل «{title}»: استخدم الأسهم لنقله، وEnter لإفلاته، وEsc للإلغاء.",
  "Capitolo «{title}» spostato in posizione {n} di {total}.":
    "نُقل الفصل «{title}» إلى الموضع {n} من {total}.",
  "Spostamento annullato.":
    "أُلغي النقل.",
  "Posizione {n} di {total}":
    "الموضع {n} من {total}",
  "Eliminare il capitolo «{title}»? L’operazione non si può annullare.":
    "هل تريد حذف الفصل «{title}»؟ لا يمكن التراجع عن هذه العملية.",
  "Aggiungi capitolo dopo quello aperto":
    "إضافة فصل بعد الفصل المفتوح",
  "Sposta il capitolo {title}":
    "نقل الفصل {title}",
  "Capitolo {n}":
    "الفصل {n}",
  "Non numerato":
    "غير مرقّم",
  "Sposta su":
    "نقل للأعلى",
  "Sposta giù":
    "نقل للأسفل",
  "Elimina capitolo":
    "حذف الفصل",
  "Numerato: clic per escluderlo dalla numerazione":
    "مرقّم: انقر لاستبعاده من الترقيم",
  "Non numerato: clic per numerarlo":
    "غير مرقّم: انقر لترقيمه",
  "pag.":
    "صفحة",
  "pagg.":
    "صفحات",
  "parola":
    "كلمة",
  "parole":
    "كلمات",
  "{n} giorni alla consegna":
    "{n} يومًا حتى التسليم",
  "Consegna oggi":
    "التسليم اليوم",
  "Scadenza passata":
    "انقضى الموعد النهائي",
  "1 parola":
    "كلمة واحدة",
  "{n} parole":
    "{n} كلمة",
  "1 pagina":
    "صفحة واحدة",
  "{n} pagine":
    "{n} صفحة",
  "{n}% dell’obiettivo":
    "{n}% من الهدف",
  "Impostazioni della tesi":
    "إعدادات الأطروحة",
  "Tesi di laurea triennale":
    "أطروحة بكالوريوس",
  "Tesi di laurea magistrale":
    "أطروحة ماجستير",
  "Tesi di laurea magistrale a ciclo unico":
    "أطروحة ماجستير الدورة الموحدة",
  "Tesi di dottorato":
    "أطروحة دكتوراه",
  "Tesi di master":
    "أطروحة ماجستير مهني",
  "Elaborato finale":
    "المشروع النهائي",
  "incluso":
    "مضمَّن",
  "Titolo":
    "العنوان",
  "Puoi cambiarlo quando vuoi":
    "يمكنك تغييره متى شئت",
  "Il tuo nome":
    "اسمك",
  "Tipo":
    "النوع",
  "Lingua della tesi":
    "لغة الأطروحة",
  "Font della tesi":
    "خط الأطروحة",
  "Tutto il testo che scrivi o incolli verrà convertito in questo font. Molti atenei chiedono Times New Roman 12 pt.":
    "سيُحوَّل كل نص تكتبه أو تلصقه إلى هذا الخط. تطلب جامعات كثيرة Times New Roman بحجم 12 نقطة.",
  "Ogni capitolo comincia da una pagina bianca e da una buona domanda.":
    "يبدأ كل فصل بصفحة بيضاء وسؤال جيد.",
  "Inizia a scrivere":
    "ابدأ الكتابة",
  "Tipo di tesi":
    "نوع الأطروحة",
  "Sottotitolo":
    "العنوان الفرعي",
  "Candidato/a":
    "المرشح/ة",
  "Matricola":
    "الرقم الجامعي",
  "Università degli Studi di…":
    "جامعة…",
  "Dipartimento / Facoltà":
    "القسم / الكلية",
  "Corso di laurea":
    "البرنامج الدراسي",
  "Relatore/Relatrice":
    "المشرف/ة",
  "Prof. …":
    "أ. د. …",
  "Correlatore/Correlatrice":
    "المشرف/ة المشارك/ة",
  "Anno accademico":
    "العام الجامعي",
  "2025/26":
    "2025/26",
  "All’inizio, dopo la dedica":
    "في البداية، بعد الإهداء",
  "Alla fine della tesi":
    "في نهاية الأطروحة",
  "Dedica":
    "الإهداء",
  "Viene impaginata da sola, su una pagina dopo il frontespizio, allineata a destra.":
    "تُنسَّق وحدها في صفحة بعد صفحة العنوان، محاذاةً إلى اليمين.",
  "Ringraziamenti":
    "شكر وتقدير",
  "Posizione dei ringraziamenti":
    "موضع الشكر والتقدير",
  "Includi l’indice nell’esportazione":
    "تضمين الفهرس عند التصدير",
  "Obiettivo di parole":
    "هدف عدد الكلمات",
  "Una tesi triennale va di solito da 10.000 a 25.000 parole, una magistrale da 25.000 a 50.000: verifica il regolamento del tuo corso.":
    "تتراوح أطروحة البكالوريوس عادةً بين 10٬000 و25٬000 كلمة، والماجستير بين 25٬000 و50٬000: راجع لوائح برنامجك.",
  "Data di consegna":
    "تاريخ التسليم",
  "Il conto alla rovescia compare in fondo alla barra laterale.":
    "يظهر العد التنازلي أسفل الشريط الجانبي.",
  "Sinistra":
    "يسار",
  "Centro":
    "وسط",
  "Destra":
    "يمين",
  "vuoto":
    "فارغ",
  "Stato dell’arte":
    "الدراسات السابقة",
  "Anteprima di una pagina dispari":
    "معاينة صفحة فردية",
  "Scegli cosa mostrare in alto e in basso in ogni pagina. Fai clic su un campo e poi su un segnaposto per inserirlo.":
    "اختر ما يظهر أعلى كل صفحة وأسفلها. انقر على حقل ثم على عنصر نائب لإدراجه.",
  "Intestazione":
    "الترويسة",
  "Piè di pagina":
    "التذييل",
  "Nascondi l’intestazione sulla prima pagina di ogni capitolo":
    "إخفاء الترويسة في الصفحة الأولى من كل فصل",
  "Pagine affiancate (stampa fronte-retro): sinistra e destra si scambiano sulle pagine pari":
    "صفحات متقابلة (طباعة على الوجهين): يتبادل اليسار واليمين في الصفحات الزوجية",
  "{font} è un font di sistema: su computer dove non è installato viene sostituito da uno simile. I font con l’etichetta «incluso» funzionano ovunque.":
    "{font} خط نظام: يُستبدل بخط مشابه على الحواسيب التي لا يكون مثبتًا عليها. الخطوط التي تحمل وسم «مضمَّن» تعمل في كل مكان.",
  "Corpo del testo (pt)":
    "حجم النص (نقطة)",
  "Interlinea":
    "تباعد الأسطر",
  "Formato carta":
    "حجم الورق",
  "Con queste impostazioni una pagina contiene circa {n} parole: il conteggio delle pagine nella barra laterale è una stima basata su questo valore.":
    "بهذه الإعدادات تتسع الصفحة لنحو {n} كلمة: عدد الصفحات في الشريط الجانبي تقدير مبني على هذه القيمة.",
  "Colore libero":
    "لون حر",
  "Colori usati di recente":
    "ألوان مستخدمة مؤخرًا",
  "Temperatura":
    "درجة حرارة اللون",
  "Calda · 2700 K":
    "دافئ · 2700 K",
  "Neutra · 6500 K":
    "محايد · 6500 K",
  "Fredda · 10000 K":
    "بارد · 10000 K",
  "Bianco":
    "أبيض",
  "Foglio scuro: il testo diventa chiaro per restare leggibile.":
    "ورقة داكنة: يصبح النص فاتحًا ليبقى مقروءًا.",
  "Usa il colore del foglio anche nel PDF e nelle esportazioni":
    "استخدام لون الورقة في PDF والملفات المصدَّرة أيضًا",
  "Se è spento, il colore serve solo mentre scrivi: PDF, stampa e documenti esportati restano su carta bianca.":
    "عند إيقافه، يكون اللون للكتابة فقط: يبقى PDF والطباعة والمستندات المصدَّرة على ورق أبيض.",
  "Word mostra il colore della pagina sullo schermo ma lo stampa solo se nelle sue opzioni di stampa sono attivi i colori e le immagini di sfondo.":
    "يعرض Word لون الصفحة على الشاشة لكنه لا يطبعه إلا إذا فُعّلت ألوان الخلفية وصورها في خيارات الطباعة.",
  "Fatto":
    "تم",
  "A4 (21 × 29,7 cm)":
    "A4 (21 × 29.7 سم)",
  "B5 (17,6 × 25 cm)":
    "B5 (17.6 × 25 سم)",
  "A5 (14,8 × 21 cm)":
    "A5 (14.8 × 21 سم)",
  "Letter (USA)":
    "Letter (الولايات المتحدة)",
  "Margine superiore (cm)":
    "الهامش العلوي (سم)",
  "Margine inferiore (cm)":
    "الهامش السفلي (سم)",
  "Margine interno / rilegatura (cm)":
    "الهامش الداخلي / التجليد (سم)",
  "Margine esterno (cm)":
    "الهامش الخارجي (سم)",
  "Titolo tesi":
    "عنوان الأطروحة",
  "Autore":
    "المؤلف",
  "Capitolo corrente":
    "الفصل الحالي",
  "N. pagina":
    "رقم الصفحة",
  "Totale pagine":
    "إجمالي الصفحات",
  "Relatore":
    "المشرف",
  "Dati e frontespizio":
    "البيانات وصفحة العنوان",
  "Font e pagina":
    "الخط والصفحة",
  "Intestazioni":
    "الترويسات",
  "Dedica e ringraziamenti":
    "الإهداء والشكر",
  "Obiettivi":
    "الأهداف",
  "App":
    "التطبيق",
  "molto calda":
    "دافئ جدًا",
  "calda":
    "دافئ",
  "leggermente calda":
    "دافئ قليلًا",
  "neutra":
    "محايد",
  "fredda":
    "بارد",
  "molto fredda":
    "بارد جدًا",
  "Avorio":
    "عاجي",
  "Crema":
    "كريمي",
  "Carta riciclata":
    "ورق معاد تدويره",
  "Seppia":
    "بني داكن",
  "Grigio perla":
    "رمادي لؤلؤي",
  "Azzurro chiaro":
    "أزرق فاتح",
  "Verde salvia":
    "أخضر مريمي",
  "Foglio scuro":
    "ورقة داكنة",
} satisfies Record<string, string>;
