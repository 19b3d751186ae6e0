// One DuckDB operation per process, as bench/run.sh times the others:
//   node bench/duckdb_op.cjs OP FILE [OUT]
// load-memory: read_csv into a table; save: that, then COPY to OUT; sort-number / sort-text: the
// table ordered by the amount or the name column into a new table; sort-save: the ordered table
// copied to OUT. Threads: the cores this process may run on (THREADS).
const { DuckDBInstance } = require('@duckdb/node-api');

async function main() {
  const [op, file, out] = process.argv.slice(2);
  const quote = (s) => "'" + String(s).replace(/'/g, "''") + "'";
  const threads = process.env.THREADS || '1';
  const instance = await DuckDBInstance.create(':memory:', { threads });
  const db = await instance.connect();
  await db.run(`CREATE TABLE t AS SELECT * FROM read_csv(${quote(file)}, header = true)`);
  const ordered = { 'sort-number': 'amount', 'sort-text': 'name', 'sort-save': 'amount' }[op];
  if (ordered)
    await db.run(`CREATE TABLE s AS SELECT * FROM t ORDER BY ${ordered}`);
  if (op === 'save')
    await db.run(`COPY t TO ${quote(out)} (HEADER, DELIMITER ',')`);
  if (op === 'sort-save')
    await db.run(`COPY s TO ${quote(out)} (HEADER, DELIMITER ',')`);
}

main().catch((e) => {
  console.error(e.message || e);
  process.exit(1);
});
