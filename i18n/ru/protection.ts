// The interface texts of the thesis's password protection.
export default {
  "Almeno 8 caratteri.":
    "Не менее 8 символов.",
  "Apri":
    "Открыть",
  "Cambia la password":
    "Сменить пароль",
  "Cambia password":
    "Сменить пароль",
  "Codice copiato.":
    "Код скопирован.",
  "Codice di recupero":
    "Код восстановления",
  "Codice salvato nel file.":
    "Код сохранён в файл.",
  "Con una password il file della tesi, la copia automatica e i backup vengono cifrati: senza la password o il codice di recupero nessuno può leggerli.":
    "С паролем файл работы, автоматическая копия и резервные копии шифруются: без пароля или кода восстановления никто не сможет их прочитать.",
  "Conferma":
    "Подтвердить",
  "Conserva questo codice in un posto sicuro (non nella stessa cartella della tesi). Apre la tesi se dimentichi la password. Senza la password e senza questo codice, la tesi non è recuperabile da nessuno, nemmeno dall’autore di Folium.":
    "Храните этот код в надёжном месте (не в той же папке, что и работа). Он открывает работу, если вы забудете пароль. Без пароля и без этого кода работу не сможет восстановить никто, даже автор Folium.",
  "Conservalo: apre la tesi se dimentichi la password. Senza password né codice, la tesi non è recuperabile da nessuno.":
    "Сохраните его: он открывает работу, если вы забудете пароль. Без пароля и кода работу не восстановит никто.",
  "Copia automatica cifrata: serve la password":
    "Зашифрованная автоматическая копия: нужен пароль",
  "Copia non riuscita: trascrivi il codice a mano.":
    "Не удалось скопировать: перепишите код вручную.",
  "Fatto, l’ho salvato":
    "Готово, я его сохранил(а)",
  "Folium — codice di recupero della tesi":
    "Folium — код восстановления работы",
  "Genera nuovo codice":
    "Создать новый код",
  "Genera un nuovo codice di recupero. Il vecchio codice non funzionerà più. La password non cambia.":
    "Создать новый код восстановления. Старый код перестанет работать. Пароль не меняется.",
  "Ho capito: senza la password e senza il codice di recupero la tesi non si può più aprire.":
    "Я понимаю: без пароля и без кода восстановления работу больше нельзя будет открыть.",
  "Ho dimenticato la password":
    "Я забыл(а) пароль",
  "Il file cifrato è danneggiato.":
    "Зашифрованный файл повреждён.",
  "Il file della tesi tornerà in chiaro, apribile da chiunque senza password. Vuoi procedere?":
    "Файл работы снова будет храниться без шифрования и откроется у любого без пароля. Продолжить?",
  "Il promemoria non può contenere la password.":
    "Подсказка не может содержать пароль.",
  "Inserisci il codice di recupero per aprire la tesi.":
    "Введите код восстановления, чтобы открыть работу.",
  "Inserisci la password per aprire la tesi.":
    "Введите пароль, чтобы открыть работу.",
  "La cifratura non è disponibile su questo sistema.":
    "Шифрование недоступно в этой системе.",
  "La tesi non è protetta":
    "Работа не защищена",
  "La tesi è ora protetta con la password.":
    "Теперь работа защищена паролем.",
  "Le password non coincidono.":
    "Пароли не совпадают.",
  "Nessuna tesi aperta":
    "Нет открытой работы",
  "Nuovo codice di recupero":
    "Новый код восстановления",
  "Nuovo codice di recupero generato.":
    "Новый код восстановления создан.",
  "Password":
    "Пароль",
  "Password della tesi":
    "Пароль работы",
  "Password non corretta.":
    "Неверный пароль.",
  "Password o codice di recupero non corretti.":
    "Неверный пароль или код восстановления.",
  "Per modificare la protezione della tesi, conferma con la password attuale.":
    "Чтобы изменить защиту работы, подтвердите текущим паролем.",
  "Promemoria (facoltativo, leggibile da chiunque)":
    "Подсказка (необязательно, видна всем)",
  "Promemoria: {hint}":
    "Подсказка: {hint}",
  "Proteggi con una password…":
    "Защитить паролем…",
  "Proteggi la tesi":
    "Защитить работу",
  "Proteggi la tesi con una password":
    "Защитить работу паролем",
  "Protezione":
    "Защита",
  "Protezione della tesi":
    "Защита работы",
  "Questa tesi è cifrata con una password. Il file .folium e la copia automatica non sono leggibili senza di essa.":
    "Эта работа зашифрована паролем. Без него файл .folium и автоматическая копия не читаются.",
  "Ripeti la password":
    "Повторите пароль",
  "Riprendi la tesi protetta":
    "Продолжить защищённую работу",
  "Salva in un file":
    "Сохранить в файл",
  "Salvataggio annullato: la protezione non è stata attivata.":
    "Сохранение отменено: защита не включена.",
  "Salvataggio non riuscito: la modifica vale dal prossimo salvataggio.":
    "Не удалось сохранить: изменение вступит в силу при следующем сохранении.",
  "Tesi protetta":
    "Защищённая работа",
  "Togli la password":
    "Снять пароль",
  "Togliere la protezione?":
    "Снять защиту?",
  "Usa la password":
    "Использовать пароль",
} satisfies Record<string, string>;
