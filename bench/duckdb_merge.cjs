// The merge-join op in DuckDB, one process per run as bench/run.sh times the others:
//   node bench/duckdb_merge.cjs A B OUT
// Every record of both files joined on "id" (texts as read), in key order, written as CSV.
// Threads: THREADS (default: every core DuckDB sees).
const { DuckDBInstance } = require('@duckdb/node-api');

async function main() {
  const [a, b, out] = process.argv.slice(2);
  const quote = (s) => "'" + String(s).replace(/'/g, "''") + "'";
  const options = process.env.THREADS ? { threads: process.env.THREADS } : {};
  const instance = await DuckDBInstance.create(':memory:', options);
  const db = await instance.connect();
  await db.run(`COPY (SELECT * FROM read_csv(${quote(a)}, header = true, all_varchar = true) AS a `
    + `FULL OUTER JOIN read_csv(${quote(b)}, header = true, all_varchar = true) AS b USING (id) ORDER BY id) `
    + `TO ${quote(out)} (HEADER, DELIMITER ',')`);
}

main().catch((e) => {
  console.error(e.message || e);
  process.exit(1);
});
