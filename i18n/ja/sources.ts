export default {
  "Il capitolo è in sola lettura: la citazione non è stata cambiata.":
    "この章は読み取り専用です：引用は変更されませんでした。",
  "… e altre {n} voci non importate":
    "…ほかに {n} 件が読み込まれませんでした",
  "… e altre {n} segnalazioni":
    "…ほかに {n} 件の注意があります",
  "Aggiorna":
    "更新",
  "Aggiungi alla bibliografia":
    "参考文献に追加",
  "Aggiungi fonte":
    "文献を追加",
  "Aggiungi la prima fonte":
    "最初の文献を追加",
  "Aggiungi libri, articoli e siti: incolla un DOI, un ISBN o un indirizzo e Folium compila i dati da solo.":
    "本・論文・ウェブサイトを追加：DOI、ISBN、またはアドレスを貼り付けると、Folium が情報を自動で入力します。",
  "Altro":
    "その他",
  "Anno":
    "年",
  "Anteprima":
    "プレビュー",
  "Apri nel browser":
    "ブラウザで開く",
  "Articolo di rivista":
    "雑誌論文",
  "Autori":
    "著者",
  "Bibliografia":
    "参考文献",
  "Bibliografia (BibTeX, CSL-JSON)":
    "参考文献（BibTeX、CSL-JSON）",
  "Capitolo di un libro":
    "書籍の章",
  "Cerca per autore o titolo…":
    "著者またはタイトルで検索…",
  "Cerca per autore, titolo, DOI…":
    "著者、タイトル、DOI で検索…",
  "Cerca tra le risorse…":
    "リソースを検索…",
  "Chiedi al relatore quale stile usare: si può cambiare in qualsiasi momento, tutte le citazioni si aggiornano.":
    "どのスタイルを使うか指導教員に確認してください。いつでも変更でき、すべての引用が更新されます。",
  "Cita nel testo":
    "本文で引用",
  "Cita una fonte":
    "文献を引用",
  "Cognome, Nome; separati da punto e virgola":
    "姓, 名；セミコロンで区切る",
  "Collana / contenitore":
    "シリーズ / 収録誌",
  "Compila":
    "入力",
  "Consultato il":
    "閲覧日",
  "Continua per tutta la tesi":
    "論文全体で通し番号",
  "Curatori":
    "編者",
  "DOI":
    "DOI",
  "DOI riconosciuto: i dati arrivano da Crossref.":
    "DOI を認識しました：情報は Crossref から取得します。",
  "Editore":
    "出版社",
  "Edizione (n.)":
    "版（番号）",
  "Elimina":
    "削除",
  "Eliminare la fonte?":
    "この文献を削除しますか？",
  "File .bib o CSL-JSON esportato da Zotero, Mendeley, JabRef":
    "Zotero、Mendeley、JabRef から書き出した .bib または CSL-JSON ファイル",
  "File non leggibile: {msg}":
    "ファイルを読み込めません：{msg}",
  "Fonti":
    "文献",
  "Fonti in bibliografia":
    "参考文献に載せる文献",
  "ISBN":
    "ISBN",
  "ISBN riconosciuto: i dati arrivano da Open Library.":
    "ISBN を認識しました：情報は Open Library から取得します。",
  "Importa":
    "読み込む",
  "In nota apparirà (prima citazione)":
    "注ではこう表示されます（初出）",
  "Incolla un DOI, un ISBN o l’indirizzo di una pagina web":
    "DOI、ISBN、またはウェブページのアドレスを貼り付け",
  "Indirizzo non accettato: usa un indirizzo http, https o ftp.":
    "このアドレスは使えません：http、https、ftp のアドレスを使ってください。",
  "Indirizzo web":
    "ウェブアドレス",
  "Indirizzo web: Folium legge titolo, autore e data dalla pagina.":
    "ウェブアドレス：Folium がページからタイトル、著者、日付を読み取ります。",
  "Inserisci almeno il titolo":
    "少なくともタイトルを入力してください",
  "Inserisci citazione":
    "引用を挿入",
  "Inserisci come link (sul testo selezionato o al cursore)":
    "リンクとして挿入（選択したテキストまたはカーソル位置）",
  "La bibliografia è vuota. Aggiungi una fonte (basta un DOI, un ISBN o un indirizzo web) e poi citala.":
    "参考文献が空です。文献を追加してから（DOI、ISBN、ウェブアドレスだけで十分です）引用してください。",
  "La fonte è citata {n} volte: le citazioni resteranno segnalate come non valide. Eliminarla?":
    "この文献は {n} 回引用されています：引用は無効として残ります。削除しますか？",
  "Libro":
    "書籍",
  "Luogo di edizione":
    "出版地",
  "Modifica":
    "編集",
  "Modifica citazione":
    "引用を編集",
  "Modifica fonte":
    "文献を編集",
  "Nel testo apparirà":
    "本文ではこう表示されます",
  "Nessun risultato.":
    "結果はありません。",
  "Nome del sito":
    "サイト名",
  "Non compare nella bibliografia":
    "参考文献には表示されません",
  "Nota (facoltativa)":
    "メモ（任意）",
  "Nota personale":
    "個人メモ",
  "Numerazione delle note":
    "注の番号付け",
  "Numero":
    "号",
  "Nuova fonte":
    "新しい文献",
  "Oppure compila i campi qui sotto.":
    "または下の項目に入力してください。",
  "Pagina (es. 23 o 23-25)":
    "ページ（例：23 または 23-25）",
  "Pagina web":
    "ウェブページ",
  "Pagine (es. 45-67)":
    "ページ（例：45-67）",
  "Per citare, posiziona il cursore nel testo e usa":
    "引用するには、本文にカーソルを置いて次を使います：",
  "Posiziona il cursore nel testo del capitolo, poi cita.":
    "章の本文にカーソルを置いてから引用してください。",
  "Posiziona il cursore nel testo del capitolo, poi inserisci il link.":
    "章の本文にカーソルを置いてからリンクを挿入してください。",
  "Questa fonte è già in bibliografia: {label}":
    "この文献はすでに参考文献にあります：{label}",
  "Rapporto / documento":
    "報告書 / 文書",
  "Ricerca in corso…":
    "検索中…",
  "Ricomincia a ogni capitolo":
    "章ごとに振り直す",
  "Risorse e link":
    "リソースとリンク",
  "Rivista":
    "雑誌",
  "Salva link":
    "リンクを保存",
  "Salva qui i siti, gli articoli e i documenti che consulti più spesso.":
    "よく参照するサイト、記事、文書をここに保存しましょう。",
  "Solo quelle citate nel testo":
    "本文で引用したもののみ",
  "Stile citazionale":
    "引用スタイル",
  "Tesi":
    "学位論文",
  "Titolo (facoltativo)":
    "タイトル（任意）",
  "Titolo del volume":
    "書名",
  "Titolo della bibliografia":
    "参考文献の見出し",
  "Tutte quelle inserite":
    "登録したすべて",
  "Università":
    "大学",
  "Voce {at} {name}: {note}":
    "項目 {at} {name}：{note}",
  "Voce {at} {name} non importata: {reason}":
    "項目 {at} {name} は読み込まれませんでした：{reason}",
  "Volume / annata":
    "巻 / 年次",
  "citata {n}×":
    "{n} 回引用",
  "comandi TeX non convertiti, tolti dal testo: {commands}":
    "変換できない TeX コマンドを本文から削除しました：{commands}",
  "la voce collegata {key} non è nel file":
    "関連する項目 {key} がファイルにありません",
  "macro troppo grandi":
    "マクロが大きすぎます",
  "manca il titolo":
    "タイトルがありません",
  "non citata":
    "未引用",
  "non è una voce":
    "項目ではありません",
  "o «Cita» nella barra.":
    "またはツールバーの「引用」。",
  "parentesi graffe non chiuse":
    "波かっこが閉じていません",
  "un campo non è leggibile":
    "読み取れない項目があります",
  "{n} fonti importate":
    "{n} 件の文献を読み込みました",
  "{n} fonti importate ({m} già presenti)":
    "{n} 件の文献を読み込みました（{m} 件は登録済み）",
} satisfies Record<string, string>;
