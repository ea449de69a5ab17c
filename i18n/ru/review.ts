export default {
  "Approva e blocca":
    "Утвердить и заблокировать",
  "Approvato":
    "Утверждено",
  "Approvato da {by}":
    "Утверждено: {by}",
  "Attivare il processo di revisione? In fase di Tipografia verrà verificato che tutti i capitoli siano approvati e non modificati.":
    "Включить процесс проверки? На этапе типографии будет проверено, что все главы утверждены и не изменены.",
  "Capitoli esportati nella cartella «Revisione» e e-mail aperta.":
    "Главы экспортированы в папку «Revisione», письмо открыто.",
  "Capitoli inviati al relatore":
    "Главы отправлены научному руководителю",
  "Capitoli scaricati ed e-mail aperta: ricordati di allegarli.":
    "Главы скачаны, письмо открыто: не забудьте их приложить.",
  "Capitolo approvato":
    "Глава утверждена",
  "Capitolo approvato da {by}. Il contenuto è bloccato.":
    "Глава утверждена: {by}. Содержимое заблокировано.",
  "Capitolo approvato e bloccato.":
    "Глава утверждена и заблокирована.",
  "Capitolo approvato. Il contenuto è bloccato.":
    "Глава утверждена. Содержимое заблокировано.",
  "Capitolo non inviato per la revisione.":
    "Глава не отправлена на проверку.",
  "Capitolo scongelato":
    "Глава разблокирована",
  "Codice di approvazione":
    "Код утверждения",
  "Codice di approvazione non corretto.":
    "Неверный код утверждения.",
  "Da inviare":
    "К отправке",
  "Disattivare il processo di revisione? La Tipografia non farà più verifiche. L’operazione resta registrata.":
    "Выключить процесс проверки? На этапе типографии проверок больше не будет. Операция остаётся в журнале.",
  "E-mail aperta.":
    "Письмо открыто.",
  "E-mail del relatore":
    "E-mail научного руководителя",
  "Esporta il registro in PDF":
    "Экспортировать журнал в PDF",
  "I file vengono messi nella cartella «Revisione» (se hai impostato il backup su cloud) o scaricati, e si apre l’e-mail precompilata.":
    "Файлы помещаются в папку «Revisione» (если настроено резервное копирование в облако) или скачиваются, и открывается заполненное письмо.",
  "Il capitolo è stato modificato dopo l’invio: invialo di nuovo al relatore.":
    "Глава изменена после отправки: отправьте её руководителю ещё раз.",
  "Inserisci il codice di approvazione che il relatore ti ha comunicato e il suo nome.":
    "Введите код утверждения, который сообщил руководитель, и его имя.",
  "Inserisci prima l’e-mail del relatore qui sotto.":
    "Сначала введите ниже e-mail научного руководителя.",
  "Invia i capitoli al relatore, ricevi l’approvazione e blocca i capitoli approvati con la filigrana «Approvato». L’approvazione è legata a un’impronta del contenuto: se il capitolo cambia, va riapprovato.":
    "Отправляйте главы руководителю, получайте утверждение и блокируйте утверждённые главы водяным знаком «Утверждено». Утверждение привязано к отпечатку содержимого: если глава изменится, её нужно утвердить снова.",
  "Invia i capitoli selezionati al relatore":
    "Отправить выбранные главы руководителю",
  "Inviato":
    "Отправлено",
  "L’e-mail del relatore non è valida.":
    "E-mail научного руководителя недействителен.",
  "Modifica con revisione disattivata":
    "Изменение при выключенной проверке",
  "Modificato dopo l’approvazione":
    "Изменено после утверждения",
  "Mostra il registro ({n})":
    "Показать журнал ({n})",
  "Nascondi il registro":
    "Скрыть журнал",
  "Nessun evento registrato.":
    "Событий не записано.",
  "Nome e cognome del relatore":
    "Имя и фамилия руководителя",
  "Non viene mai mostrata sulla tesi; serve solo per l’invio.":
    "Никогда не показывается в работе; нужен только для отправки.",
  "Per scongelare il capitolo «{ch}» inserisci la password della tesi.":
    "Чтобы разблокировать главу «{ch}», введите пароль работы.",
  "Per scongelare il capitolo «{ch}» inserisci la password della tesi. Perderà la filigrana «Approvato» e andrà riapprovato.":
    "Чтобы разблокировать главу «{ch}», введите пароль работы. Она потеряет водяной знак «Утверждено», и её нужно будет утвердить снова.",
  "Questa tesi richiede l’approvazione dei capitoli dal relatore (verificata alla Tipografia)":
    "Эта работа требует утверждения глав научным руководителем (проверяется на этапе типографии)",
  "Registra approvazione":
    "Записать утверждение",
  "Revisione":
    "Проверка",
  "Revisione attivata":
    "Проверка включена",
  "Revisione del relatore":
    "Проверка научным руководителем",
  "Revisione disattivata":
    "Проверка выключена",
  "Scongela":
    "Разблокировать",
};
