export default {
  "Apri la Revisione":
    "レビューを開く",
  "Avanti":
    "次へ",
  "Codice di sblocco":
    "ロック解除コード",
  "Codice di sblocco (almeno 4 caratteri)":
    "ロック解除コード（4 文字以上）",
  "Codice non corretto.":
    "コードが正しくありません。",
  "Conferma e codice":
    "確認とコード",
  "Confermo: questa è la versione definitiva per la tipografia.":
    "確認します：これが印刷所向けの最終版です。",
  "Congelamento annullato: la tesi deve essere salvata su file.":
    "凍結を取り消しました：論文をファイルに保存する必要があります。",
  "Congelata":
    "凍結済み",
  "Controlli":
    "チェック",
  "Copia Word della versione definitiva salvata":
    "最終版の Word コピーを保存しました",
  "Data e ora verranno registrate come fine della tesi.":
    "日時が論文の完成として記録されます。",
  "Dopo il congelamento non sarà più possibile modificarla. Per sbloccarla servirà il codice che scegli ora: conservalo, non può essere recuperato.":
    "凍結後は編集できなくなります。ロック解除には今選ぶコードが必要です：保管してください。復元はできません。",
  "Ho riletto la tesi e i controlli: voglio preparare la versione definitiva.":
    "論文とチェック結果を読み直しました：最終版を準備します。",
  "I due codici non coincidono.":
    "2 つのコードが一致しません。",
  "Impagina il PDF per la tipografia":
    "印刷所向けの PDF を組版",
  "Indietro":
    "戻る",
  "La tesi verrà salvata e congelata.":
    "論文は保存され、凍結されます。",
  "La tesi è stata congelata per la tipografia il {date}. Per modificarla di nuovo inserisci il codice di sblocco. Lo scongelamento viene registrato nelle statistiche.":
    "論文は {date} に印刷所向けに凍結されました。再び編集するにはロック解除コードを入力してください。凍結解除は統計に記録されます。",
  "La versione per la tipografia è quella definitiva: viene salvata, congelata e registrata come fine della tesi nelle statistiche. Per prove e bozze usa invece «Esporta (prova)», che non modifica nulla.":
    "印刷所向けの版が最終版です：保存・凍結され、統計に論文の完成として記録されます。試し刷りや下書きには代わりに「Esporta (prova)」を使ってください。何も変更しません。",
  "Nell’anteprima del PDF scegli la lingua dal menu in alto e salva un PDF per ciascuna.":
    "PDF のプレビューで上部のメニューから言語を選び、言語ごとに PDF を保存してください。",
  "Ora crea il PDF per la tipografia. Puoi salvarne anche una copia in Word.":
    "印刷所向けの PDF を作成しましょう。Word のコピーも保存できます。",
  "Revisione del relatore: la tesi non è pronta.":
    "指導教員のレビュー：論文はまだ準備ができていません。",
  "Revisione: {n} capitoli non sono approvati o sono stati modificati. Risolvi prima di congelare.":
    "レビュー：{n} 章が未承認か、変更されています。凍結する前に解決してください。",
  "Ripeti il codice":
    "コードをもう一度",
  "Salva anche in Word":
    "Word にも保存",
  "Salva e congela":
    "保存して凍結",
  "Scongela la tesi":
    "論文の凍結を解除",
  "Scongela…":
    "凍結を解除…",
  "Sono autorizzato a modificare la versione definitiva.":
    "最終版を編集する権限があります。",
  "Tesi congelata il {date}.":
    "{date} に凍結された論文です。",
  "Tesi congelata per la tipografia il {date}: sola lettura.":
    "{date} に印刷所向けに凍結された論文です：読み取り専用。",
  "Tesi scongelata: puoi di nuovo modificarla.":
    "論文の凍結を解除しました：再び編集できます。",
  "Tipografia":
    "印刷所",
  "Tipografia (congelata)":
    "印刷所（凍結済み）",
  "Tipografia — versione definitiva":
    "印刷所 — 最終版",
  "Tipografia: versione definitiva":
    "印刷所：最終版",
  "Trascrizioni in appendice":
    "付録の文字起こし",
  "Versione definitiva: salva e congela la tesi":
    "最終版：論文を保存して凍結",
  "modificato dopo l’approvazione":
    "承認後に変更",
  "non approvato":
    "未承認",
};
