export default {
  "Inserisci un rimando interno":
    "إدراج إحالة داخلية",
  "Il rimando mostra il numero aggiornato del capitolo, paragrafo o figura (es. «§ 3.2»), anche se in seguito sposti i capitoli. Per rimandare a un punto qualsiasi del testo, crea prima un segnalibro con il pulsante":
    "تعرض الإحالة الرقم المحدَّث للفصل أو القسم أو الشكل (مثل «§ 3.2»)، حتى لو نقلت الفصول لاحقًا. للإحالة إلى أي موضع في النص، أنشئ أولًا إشارة مرجعية بالزر",
  "della barra.":
    "في الشريط.",
  "Cerca per titolo o numero…":
    "ابحث بالعنوان أو الرقم…",
  "Tutto":
    "الكل",
  "Paragrafi":
    "الأقسام",
  "Figure":
    "الأشكال",
  "Segnalibri":
    "الإشارات المرجعية",
  "Nessun elemento trovato. Aggiungi paragrafi (stile «Paragrafo»), figure o segnalibri per poterli richiamare.":
    "لم يُعثر على شيء. أضف أقسامًا (نمط «قسم») أو أشكالًا أو إشارات مرجعية لتتمكن من الإحالة إليها.",
  "Collegamenti interni":
    "الروابط الداخلية",
  "Inserisci un rimando":
    "إدراج إحالة",
  "I rimandi si aggiornano da soli quando sposti capitoli o paragrafi. Nel testo: {key}+clic o doppio clic su un rimando per raggiungerlo.":
    "تتحدّث الإحالات تلقائيًا عند نقل الفصول أو الأقسام. في النص: {key}+نقرة أو نقرة مزدوجة على إحالة للانتقال إليها.",
  "1 rimando punta a contenuti eliminati: nel testo è evidenziato in rosso.":
    "إحالة واحدة تشير إلى محتوى محذوف: وهي مظلَّلة بالأحمر في النص.",
  "{n} rimandi puntano a contenuti eliminati: nel testo sono evidenziati in rosso.":
    "عدد الإحالات التي تشير إلى محتوى محذوف: {n}، وهي مظلَّلة بالأحمر في النص.",
  "In uscita da questo capitolo ({n})":
    "الصادرة من هذا الفصل ({n})",
  "Nessun rimando in questo capitolo.":
    "لا توجد إحالات في هذا الفصل.",
  "Rimando non valido":
    "إحالة غير صالحة",
  "In entrata da altri capitoli ({n})":
    "الواردة من فصول أخرى ({n})",
  "Nessun altro capitolo rimanda qui.":
    "لا يحيل أي فصل آخر إلى هنا.",
  "da {from}":
    "من {from}",
  "Punti di arrivo in questo capitolo ({n})":
    "الوجهات في هذا الفصل ({n})",
  "Paragrafi, figure e segnalibri di questo capitolo compariranno qui.":
    "ستظهر هنا أقسام هذا الفصل وأشكاله وإشاراته المرجعية.",
} satisfies Record<string, string>;
