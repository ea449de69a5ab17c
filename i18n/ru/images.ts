export default {
  "Opera mia":
    "Моя работа",
  "Propria":
    "Своя",
  "Foto, grafico o disegno realizzato da te.":
    "Фото, график или рисунок, сделанный вами.",
  "CC0 – Nessun diritto riservato":
    "CC0 – Без сохранения прав",
  "Uso libero, anche senza citare l’autore (citarlo resta buona pratica).":
    "Свободное использование, даже без указания автора (указать его — хорошая практика).",
  "Pubblico dominio":
    "Общественное достояние",
  "PD":
    "ОД",
  "Opera non più protetta da diritto d’autore.":
    "Произведение, больше не охраняемое авторским правом.",
  "CC BY – Attribuzione":
    "CC BY – Атрибуция",
  "Libera, con attribuzione all’autore e link alla licenza.":
    "Свободно, с указанием автора и ссылкой на лицензию.",
  "CC BY-SA – Attribuzione, condividi allo stesso modo":
    "CC BY-SA – Атрибуция, на тех же условиях",
  "Libera con attribuzione; se la modifichi, l’immagine modificata va rilasciata con la stessa licenza.":
    "Свободно с указанием автора; изменённое изображение нужно распространять под той же лицензией.",
  "CC BY-ND – Attribuzione, non opere derivate":
    "CC BY-ND – Атрибуция, без производных",
  "Puoi usarla con attribuzione ma NON modificarla (niente ritagli o filtri).":
    "Можно использовать с указанием автора, но НЕЛЬЗЯ изменять (без обрезки и фильтров).",
  "CC BY-NC – Attribuzione, non commerciale":
    "CC BY-NC – Атрибуция, некоммерческая",
  "Adatta a una tesi; non usarla se la tesi verrà pubblicata a scopo commerciale.":
    "Подходит для диссертации; не используйте, если работа будет издана в коммерческих целях.",
  "CC BY-NC-SA – Non commerciale, stessa licenza":
    "CC BY-NC-SA – Некоммерческая, на тех же условиях",
  "Adatta a una tesi non commerciale; le modifiche vanno condivise con la stessa licenza.":
    "Подходит для некоммерческой работы; изменения распространяются под той же лицензией.",
  "CC BY-NC-ND – Non commerciale, non modificabile":
    "CC BY-NC-ND – Некоммерческая, без изменений",
  "Solo uso non commerciale e senza modifiche.":
    "Только некоммерческое использование и без изменений.",
  "Con permesso dell’autore":
    "С разрешения автора",
  "Permesso":
    "Разрешение",
  "Conserva la conferma scritta dell’autore.":
    "Сохраните письменное подтверждение автора.",
  "Licenza sconosciuta":
    "Лицензия неизвестна",
  "Da verificare":
    "Проверить",
  "Diritti non verificati. In una tesi puoi usarla solo come citazione a fini di critica o discussione (art. 70 L. 633/1941), indicando autore e fonte. Meglio cercare un’alternativa libera.":
    "Права не проверены. В работе её можно использовать только как цитату для критики или обсуждения (ст. 70 итальянского закона 633/1941), указав автора и источник. Лучше найти свободную замену.",
  "{n} figure hanno la licenza ancora da verificare. Controlla nel gestore immagini prima della consegna.":
    "У {n} рисунков лицензия ещё не проверена. Проверьте их в библиотеке изображений перед сдачей.",
  "Libero":
    "Свободно",
  "Immagine":
    "Изображение",
  "Immagine incollata":
    "Вставленное изображение",
  "Immagine non leggibile":
    "Изображение не читается",
  "L’immagine è troppo grande per essere aperta.":
    "Изображение слишком большое, чтобы его открыть.",
  "Immagine aggiunta. Indica la licenza nel gestore immagini.":
    "Изображение добавлено. Укажите лицензию в библиотеке изображений.",
  "{n} immagini aggiunte. Indica la licenza nel gestore immagini.":
    "Добавлено изображений: {n}. Укажите лицензию в библиотеке изображений.",
  "Immagini":
    "Изображения",
  "Applica modifiche":
    "Применить изменения",
  "Apri la fonte":
    "Открыть источник",
  "Autore (per l’attribuzione)":
    "Автор (для указания авторства)",
  "Bianco e nero (per la stampa)":
    "Чёрно-белое (для печати)",
  "Cerca immagini libere":
    "Искать свободные изображения",
  "Contrasto":
    "Контраст",
  "Da file":
    "Из файла",
  "Eliminare l’immagine dal gestore?":
    "Удалить изображение из библиотеки?",
  "Fonte (URL)":
    "Источник (URL)",
  "Immagine modificata: le figure nel testo sono aggiornate":
    "Изображение изменено: рисунки в тексте обновлены",
  "La licenza {lic} non consente modifiche: ritagli e regolazioni creerebbero un’opera derivata non permessa.":
    "Лицензия {lic} не допускает изменений: обрезка и коррекция создадут недопустимое производное произведение.",
  "Licenza":
    "Лицензия",
  "Licenza da verificare":
    "Лицензию нужно проверить",
  "Licenza dichiarata da te":
    "Лицензия указана вами",
  "Licenza verificata alla fonte":
    "Лицензия проверена по источнику",
  "Licenza {lic}: se la modifichi, l’immagine modificata va condivisa con la stessa licenza (la didascalia la riporta già).":
    "Лицензия {lic}: изменённое изображение нужно распространять под той же лицензией (подпись уже это указывает).",
  "Luminosità":
    "Яркость",
  "L’immagine è usata {n} volte nel testo: le figure resteranno vuote. Eliminarla?":
    "Изображение используется в тексте {n} раз: рисунки останутся пустыми. Удалить?",
  "Modifica immagine":
    "Изменить изображение",
  "Modifica manualmente":
    "Изменить вручную",
  "Nome dell’immagine":
    "Название изображения",
  "Orientamento":
    "Ориентация",
  "Posiziona il cursore nel testo del capitolo, poi inserisci l’immagine.":
    "Поставьте курсор в текст главы, затем вставьте изображение.",
  "Proporzioni del ritaglio":
    "Пропорции обрезки",
  "Puoi anche incollare o trascinare un’immagine direttamente nel testo. Trascina una miniatura nel testo per inserirla come figura.":
    "Изображение можно также вставить или перетащить прямо в текст. Перетащите миниатюру в текст, чтобы вставить её как рисунок.",
  "Rifletti orizzontalmente":
    "Отразить по горизонтали",
  "Rifletti verticalmente":
    "Отразить по вертикали",
  "Ripristina":
    "Сбросить",
  "Ritaglio":
    "Обрезка",
  "Ruota a destra":
    "Повернуть вправо",
  "Ruota a sinistra":
    "Повернуть влево",
  "Saturazione":
    "Насыщенность",
  "Tutte":
    "Все",
  "non ancora usata":
    "ещё не используется",
  "usata {n}×":
    "используется {n}×",
  "Altri risultati":
    "Ещё результаты",
  "Anche per uso commerciale":
    "Также для коммерческого использования",
  "Cerca":
    "Искать",
  "Cerca immagini con licenza libera":
    "Поиск изображений со свободной лицензией",
  "Download non riuscito: {msg}":
    "Не удалось загрузить: {msg}",
  "Immagine aggiunta ({info})":
    "Изображение добавлено ({info})",
  "Nessun risultato. Prova con parole diverse, anche in inglese.":
    "Ничего не найдено. Попробуйте другие слова, в том числе по-английски.",
  "Posso ritagliarle e modificarle":
    "Можно обрезать и изменять",
  "Ricerca non riuscita. Controlla la connessione a internet e riprova.":
    "Поиск не удался. Проверьте подключение к интернету и повторите попытку.",
  "Tutte le licenze libere":
    "Все свободные лицензии",
  "autore non indicato":
    "автор не указан",
  "di {name}":
    "автор: {name}",
} satisfies Record<string, string>;
