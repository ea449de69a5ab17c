export default {
  "Approva e blocca":
    "承認してロック",
  "Approvato":
    "承認済み",
  "Approvato da {by}":
    "{by} が承認",
  "Attivare il processo di revisione? In fase di Tipografia verrà verificato che tutti i capitoli siano approvati e non modificati.":
    "レビュー手順を有効にしますか？印刷所向けの段階で、すべての章が承認済みで変更されていないか確認されます。",
  "Capitoli esportati nella cartella «Revisione» e e-mail aperta.":
    "章を「Revisione」フォルダーに書き出し、メールを開きました。",
  "Capitoli inviati al relatore":
    "章を指導教員に送信",
  "Capitoli scaricati ed e-mail aperta: ricordati di allegarli.":
    "章をダウンロードし、メールを開きました：添付を忘れないでください。",
  "Capitolo approvato":
    "章を承認",
  "Capitolo approvato da {by}. Il contenuto è bloccato.":
    "{by} が章を承認しました。内容はロックされています。",
  "Capitolo approvato e bloccato.":
    "章を承認してロックしました。",
  "Capitolo approvato. Il contenuto è bloccato.":
    "章は承認済みです。内容はロックされています。",
  "Capitolo non inviato per la revisione.":
    "この章はレビューに送られていません。",
  "Capitolo scongelato":
    "章のロックを解除",
  "Codice di approvazione":
    "承認コード",
  "Codice di approvazione non corretto.":
    "承認コードが正しくありません。",
  "Da inviare":
    "未送信",
  "Disattivare il processo di revisione? La Tipografia non farà più verifiche. L’operazione resta registrata.":
    "レビュー手順を無効にしますか？印刷所向けの段階では確認を行わなくなります。この操作は記録されます。",
  "E-mail aperta.":
    "メールを開きました。",
  "E-mail del relatore":
    "指導教員のメールアドレス",
  "Esporta il registro in PDF":
    "ログを PDF に書き出す",
  "I file vengono messi nella cartella «Revisione» (se hai impostato il backup su cloud) o scaricati, e si apre l’e-mail precompilata.":
    "ファイルは「Revisione」フォルダー（クラウドへのバックアップを設定している場合）に保存されるか、ダウンロードされ、記入済みのメールが開きます。",
  "Il capitolo è stato modificato dopo l’invio: invialo di nuovo al relatore.":
    "送信後に章が変更されました：指導教員にもう一度送ってください。",
  "Inserisci il codice di approvazione che il relatore ti ha comunicato e il suo nome.":
    "指導教員から伝えられた承認コードと、指導教員の名前を入力してください。",
  "Inserisci prima l’e-mail del relatore qui sotto.":
    "まず下に指導教員のメールアドレスを入力してください。",
  "Invia i capitoli al relatore, ricevi l’approvazione e blocca i capitoli approvati con la filigrana «Approvato». L’approvazione è legata a un’impronta del contenuto: se il capitolo cambia, va riapprovato.":
    "章を指導教員に送り、承認を受け、承認された章を「承認済み」の透かしでロックします。承認は内容の指紋に結び付いています：章が変わると、もう一度承認が必要です。",
  "Invia i capitoli selezionati al relatore":
    "選択した章を指導教員に送る",
  "Inviato":
    "送信済み",
  "L’e-mail del relatore non è valida.":
    "指導教員のメールアドレスが正しくありません。",
  "Modifica con revisione disattivata":
    "レビュー無効時の変更",
  "Modificato dopo l’approvazione":
    "承認後に変更",
  "Mostra il registro ({n})":
    "ログを表示（{n}）",
  "Nascondi il registro":
    "ログを隠す",
  "Nessun evento registrato.":
    "記録されたイベントはありません。",
  "Nome e cognome del relatore":
    "指導教員の氏名",
  "Non viene mai mostrata sulla tesi; serve solo per l’invio.":
    "論文には表示されません。送信にのみ使います。",
  "Per scongelare il capitolo «{ch}» inserisci la password della tesi.":
    "章「{ch}」のロックを解除するには、論文のパスワードを入力してください。",
  "Per scongelare il capitolo «{ch}» inserisci la password della tesi. Perderà la filigrana «Approvato» e andrà riapprovato.":
    "章「{ch}」のロックを解除するには、論文のパスワードを入力してください。「承認済み」の透かしが外れ、もう一度承認が必要になります。",
  "Questa tesi richiede l’approvazione dei capitoli dal relatore (verificata alla Tipografia)":
    "この論文では章ごとに指導教員の承認が必要です（印刷所向けの段階で確認）",
  "Registra approvazione":
    "承認を記録",
  "Revisione":
    "レビュー",
  "Revisione attivata":
    "レビューを有効化",
  "Revisione del relatore":
    "指導教員のレビュー",
  "Revisione disattivata":
    "レビューを無効化",
  "Scongela":
    "ロック解除",
};
