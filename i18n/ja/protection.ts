// The interface texts of the thesis's password protection.
export default {
  "Almeno 8 caratteri.":
    "8 文字以上にしてください。",
  "Apri":
    "開く",
  "Cambia la password":
    "パスワードを変更",
  "Cambia password":
    "パスワードを変更",
  "Codice copiato.":
    "コードをコピーしました。",
  "Codice di recupero":
    "回復コード",
  "Codice salvato nel file.":
    "コードをファイルに保存しました。",
  "Con una password il file della tesi, la copia automatica e i backup vengono cifrati: senza la password o il codice di recupero nessuno può leggerli.":
    "パスワードを設定すると、論文ファイル、自動コピー、バックアップが暗号化されます。パスワードか回復コードがなければ誰も読めません。",
  "Conferma":
    "確認",
  "Conserva questo codice in un posto sicuro (non nella stessa cartella della tesi). Apre la tesi se dimentichi la password. Senza la password e senza questo codice, la tesi non è recuperabile da nessuno, nemmeno dall’autore di Folium.":
    "このコードは安全な場所に保管してください（論文と同じフォルダーには置かないでください）。パスワードを忘れたときに論文を開けます。パスワードもこのコードもなければ、Folium の作者を含め誰も論文を復元できません。",
  "Conservalo: apre la tesi se dimentichi la password. Senza password né codice, la tesi non è recuperabile da nessuno.":
    "大切に保管してください。パスワードを忘れたときに論文を開けます。パスワードもコードもなければ、誰も論文を復元できません。",
  "Copia automatica cifrata: serve la password":
    "暗号化された自動コピー：パスワードが必要です",
  "Copia non riuscita: trascrivi il codice a mano.":
    "コピーできませんでした。コードを手で書き留めてください。",
  "Fatto, l’ho salvato":
    "完了、保存しました",
  "Folium — codice di recupero della tesi":
    "Folium — 論文の回復コード",
  "Genera nuovo codice":
    "新しいコードを生成",
  "Genera un nuovo codice di recupero. Il vecchio codice non funzionerà più. La password non cambia.":
    "新しい回復コードを生成します。古いコードは使えなくなります。パスワードは変わりません。",
  "Ho capito: senza la password e senza il codice di recupero la tesi non si può più aprire.":
    "理解しました：パスワードも回復コードもなければ、論文はもう開けません。",
  "Ho dimenticato la password":
    "パスワードを忘れました",
  "Il file cifrato è danneggiato.":
    "暗号化されたファイルが破損しています。",
  "Il file della tesi tornerà in chiaro, apribile da chiunque senza password. Vuoi procedere?":
    "論文ファイルは暗号化されない状態に戻り、誰でもパスワードなしで開けるようになります。続けますか？",
  "Il promemoria non può contenere la password.":
    "ヒントにパスワードを含めることはできません。",
  "Inserisci il codice di recupero per aprire la tesi.":
    "論文を開くには回復コードを入力してください。",
  "Inserisci la password per aprire la tesi.":
    "論文を開くにはパスワードを入力してください。",
  "La cifratura non è disponibile su questo sistema.":
    "このシステムでは暗号化を利用できません。",
  "La tesi non è protetta":
    "論文は保護されていません",
  "La tesi è ora protetta con la password.":
    "論文はパスワードで保護されました。",
  "Le password non coincidono.":
    "パスワードが一致しません。",
  "Nessuna tesi aperta":
    "開いている論文がありません",
  "Nuovo codice di recupero":
    "新しい回復コード",
  "Nuovo codice di recupero generato.":
    "新しい回復コードを生成しました。",
  "Password":
    "パスワード",
  "Password della tesi":
    "論文のパスワード",
  "Password non corretta.":
    "パスワードが正しくありません。",
  "Password o codice di recupero non corretti.":
    "パスワードまたは回復コードが正しくありません。",
  "Per modificare la protezione della tesi, conferma con la password attuale.":
    "論文の保護を変更するには、現在のパスワードで確認してください。",
  "Promemoria (facoltativo, leggibile da chiunque)":
    "ヒント（任意、誰でも読めます）",
  "Promemoria: {hint}":
    "ヒント：{hint}",
  "Proteggi con una password…":
    "パスワードで保護…",
  "Proteggi la tesi":
    "論文を保護",
  "Proteggi la tesi con una password":
    "論文をパスワードで保護",
  "Protezione":
    "保護",
  "Protezione della tesi":
    "論文の保護",
  "Questa tesi è cifrata con una password. Il file .folium e la copia automatica non sono leggibili senza di essa.":
    "この論文はパスワードで暗号化されています。パスワードがなければ .folium ファイルと自動コピーは読めません。",
  "Ripeti la password":
    "パスワードを再入力",
  "Riprendi la tesi protetta":
    "保護された論文を再開",
  "Salva in un file":
    "ファイルに保存",
  "Salvataggio annullato: la protezione non è stata attivata.":
    "保存が取り消されました：保護は有効になっていません。",
  "Salvataggio non riuscito: la modifica vale dal prossimo salvataggio.":
    "保存できませんでした：変更は次回の保存から有効になります。",
  "Tesi protetta":
    "保護された論文",
  "Togli la password":
    "パスワードを解除",
  "Togliere la protezione?":
    "保護を解除しますか？",
  "Usa la password":
    "パスワードを使う",
} satisfies Record<string, string>;
