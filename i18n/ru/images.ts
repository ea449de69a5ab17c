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
} satisfies Record<string, string>;
