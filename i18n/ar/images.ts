export default {
  "Opera mia":
    "عمل من إنتاجي",
  "Propria":
    "خاص",
  "Foto, grafico o disegno realizzato da te.":
    "صورة أو رسم بياني أو رسم من إنجازك.",
  "CC0 – Nessun diritto riservato":
    "CC0 – لا حقوق محفوظة",
  "Uso libero, anche senza citare l’autore (citarlo resta buona pratica).":
    "استخدام حر حتى دون ذكر المؤلف (ذكره يبقى ممارسة جيدة).",
  "Pubblico dominio":
    "ملكية عامة",
  "PD":
    "PD",
  "Opera non più protetta da diritto d’autore.":
    "عمل لم يعد محمياً بحقوق المؤلف.",
  "CC BY – Attribuzione":
    "CC BY – نسب المصنف",
  "Libera, con attribuzione all’autore e link alla licenza.":
    "حرة، مع نسبها إلى المؤلف ورابط إلى الترخيص.",
  "CC BY-SA – Attribuzione, condividi allo stesso modo":
    "CC BY-SA – نسب المصنف، المشاركة بالمثل",
  "Libera con attribuzione; se la modifichi, l’immagine modificata va rilasciata con la stessa licenza.":
    "حرة مع النسب؛ إذا عدّلتها فيجب نشر الصورة المعدلة بالترخيص نفسه.",
  "CC BY-ND – Attribuzione, non opere derivate":
    "CC BY-ND – نسب المصنف، منع الاشتقاق",
  "Puoi usarla con attribuzione ma NON modificarla (niente ritagli o filtri).":
    "يمكنك استخدامها مع النسب لكن دون تعديلها (لا قص ولا مرشحات).",
  "CC BY-NC – Attribuzione, non commerciale":
    "CC BY-NC – نسب المصنف، غير تجاري",
  "Adatta a una tesi; non usarla se la tesi verrà pubblicata a scopo commerciale.":
    "مناسبة للأطروحة؛ لا تستخدمها إذا كانت الأطروحة ستُنشر لغرض تجاري.",
  "CC BY-NC-SA – Non commerciale, stessa licenza":
    "CC BY-NC-SA – غير تجاري، الترخيص نفسه",
  "Adatta a una tesi non commerciale; le modifiche vanno condivise con la stessa licenza.":
    "مناسبة لأطروحة غير تجارية؛ يجب مشاركة التعديلات بالترخيص نفسه.",
  "CC BY-NC-ND – Non commerciale, non modificabile":
    "CC BY-NC-ND – غير تجاري، دون تعديل",
  "Solo uso non commerciale e senza modifiche.":
    "للاستخدام غير التجاري فقط ودون تعديل.",
  "Con permesso dell’autore":
    "بإذن من المؤلف",
  "Permesso":
    "إذن",
  "Conserva la conferma scritta dell’autore.":
    "احتفظ بالتأكيد الكتابي من المؤلف.",
  "Licenza sconosciuta":
    "ترخيص غير معروف",
  "Da verificare":
    "للتحقق",
  "Diritti non verificati. In una tesi puoi usarla solo come citazione a fini di critica o discussione (art. 70 L. 633/1941), indicando autore e fonte. Meglio cercare un’alternativa libera.":
    "الحقوق غير متحقق منها. في الأطروحة لا يمكنك استخدامها إلا كاقتباس لغرض النقد أو النقاش (المادة 70 من القانون الإيطالي 633/1941) مع ذكر المؤلف والمصدر. الأفضل البحث عن بديل حر.",
  "{n} figure hanno la licenza ancora da verificare. Controlla nel gestore immagini prima della consegna.":
    "لا يزال ترخيص {n} أشكال بحاجة إلى تحقق. راجعها في مدير الصور قبل التسليم.",
  "Libero":
    "حر",
  "Immagine":
    "صورة",
  "Immagine incollata":
    "صورة ملصقة",
  "Immagine non leggibile":
    "تعذرت قراءة الصورة",
  "L’immagine è troppo grande per essere aperta.":
    "الصورة أكبر من أن تُفتح.",
  "Immagine aggiunta. Indica la licenza nel gestore immagini.":
    "أُضيفت الصورة. حدّد ترخيصها في مدير الصور.",
  "{n} immagini aggiunte. Indica la licenza nel gestore immagini.":
    "أُضيفت {n} صور. حدّد ترخيصها في مدير الصور.",
  "Immagini":
    "الصور",
  "Applica modifiche":
    "تطبيق التعديلات",
  "Apri la fonte":
    "فتح المصدر",
  "Autore (per l’attribuzione)":
    "المؤلف (للنسب)",
  "Bianco e nero (per la stampa)":
    "أبيض وأسود (للطباعة)",
  "Cerca immagini libere":
    "البحث عن صور حرة",
  "Contrasto":
    "التباين",
  "Da file":
    "من ملف",
  "Eliminare l’immagine dal gestore?":
    "هل تريد حذف الصورة من المدير؟",
  "Fonte (URL)":
    "المصدر (URL)",
  "Immagine modificata: le figure nel testo sono aggiornate":
    "عُدّلت الصورة: حُدّثت الأشكال في النص",
  "La licenza {lic} non consente modifiche: ritagli e regolazioni creerebbero un’opera derivata non permessa.":
    "الترخيص {lic} لا يسمح بالتعديل: القص والضبط سينتجان عملاً مشتقاً غير مسموح به.",
  "Licenza":
    "الترخيص",
  "Licenza da verificare":
    "ترخيص يحتاج إلى تحقق",
  "Licenza dichiarata da te":
    "ترخيص صرّحت به أنت",
  "Licenza verificata alla fonte":
    "ترخيص متحقق منه في المصدر",
  "Licenza {lic}: se la modifichi, l’immagine modificata va condivisa con la stessa licenza (la didascalia la riporta già).":
    "الترخيص {lic}: إذا عدّلتها فيجب مشاركة الصورة المعدلة بالترخيص نفسه (التعليق يذكره بالفعل).",
  "Luminosità":
    "السطوع",
  "L’immagine è usata {n} volte nel testo: le figure resteranno vuote. Eliminarla?":
    "الصورة مستخدمة {n} مرات في النص: ستبقى الأشكال فارغة. هل تريد حذفها؟",
  "Modifica immagine":
    "تعديل الصورة",
  "Modifica manualmente":
    "تعديل يدوي",
  "Nome dell’immagine":
    "اسم الصورة",
  "Orientamento":
    "الاتجاه",
  "Posiziona il cursore nel testo del capitolo, poi inserisci l’immagine.":
    "ضع المؤشر في نص الفصل، ثم أدرج الصورة.",
  "Proporzioni del ritaglio":
    "نسب القص",
  "Puoi anche incollare o trascinare un’immagine direttamente nel testo. Trascina una miniatura nel testo per inserirla come figura.":
    "يمكنك أيضاً لصق صورة أو سحبها مباشرة إلى النص. اسحب صورة مصغرة إلى النص لإدراجها كشكل.",
  "Rifletti orizzontalmente":
    "عكس أفقي",
  "Rifletti verticalmente":
    "عكس عمودي",
  "Ripristina":
    "استعادة",
  "Ritaglio":
    "القص",
  "Ruota a destra":
    "تدوير لليمين",
  "Ruota a sinistra":
    "تدوير لليسار",
  "Saturazione":
    "التشبع",
  "Tutte":
    "الكل",
  "non ancora usata":
    "لم تُستخدم بعد",
  "usata {n}×":
    "مستخدمة {n}×",
  "Altri risultati":
    "مزيد من النتائج",
  "Anche per uso commerciale":
    "للاستخدام التجاري أيضاً",
  "Cerca":
    "بحث",
  "Cerca immagini con licenza libera":
    "البحث عن صور بترخيص حر",
  "Download non riuscito: {msg}":
    "فشل التنزيل: {msg}",
  "Immagine aggiunta ({info})":
    "أُضيفت الصورة ({info})",
  "Nessun risultato. Prova con parole diverse, anche in inglese.":
    "لا نتائج. جرّب كلمات أخرى، بالإنجليزية أيضاً.",
  "Posso ritagliarle e modificarle":
    "يمكنني قصها وتعديلها",
  "Ricerca non riuscita. Controlla la connessione a internet e riprova.":
    "فشل البحث. تحقق من اتصال الإنترنت وحاول مجدداً.",
  "Tutte le licenze libere":
    "كل التراخيص الحرة",
  "autore non indicato":
    "المؤلف غير مذكور",
  "di {name}":
    "بقلم {name}",
} satisfies Record<string, string>;
