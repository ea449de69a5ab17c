export default {
  "Inserisci un DOI (10.xxxx/…), un ISBN o un indirizzo web": "DOI（10.xxxx/…）、ISBN、またはウェブアドレスを入力してください",
  "ISBN non trovato": "ISBN が見つかりません",
  "ISBN non trovato: compila i dati a mano.": "ISBN が見つかりません。情報を手動で入力してください。",
  "Ricerca non riuscita ({msg}). Controlla l’identificativo o compila a mano.": "検索に失敗しました（{msg}）。識別子を確認するか、手動で入力してください。",
  "Risposta del servizio non valida": "サービスから読み取れない応答が返されました",
} satisfies Record<string, string>;
